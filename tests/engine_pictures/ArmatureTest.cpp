/*
 * Loads armature descriptions together with their sprite sheets, plays the animations by index or
 * name and checks the frame on show. The fixture writes a sheet and a description into files; a
 * test registers them with ArmatureDataManager, creates an Armature by the name given in the
 * description and steps the scene. Since the manager and the frame cache are reached through
 * getInstance(), registration, removal and lookup act on shared objects. The remaining tests
 * capture the log and check that faulty or missing files give a fixed number of lines and no crash
 * of the play calls.
 */
#include "PictureTestSupport.h"

#include "engine/core/Log.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ArmatureAnimation.h"
#include "engine/effects/ArmatureDataManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"

#include <string>
#include <vector>

using namespace engine;
using picture_test::PictureTest;

namespace {

// Two animations over the same three frames. "idle" loops with 0.1 s a frame, 0.3 s a round;
// "wave" plays once with 0.25 s a frame and starts on the third picture, so its first frame cannot
// be mistaken for that of "idle".
constexpr const char* kDescription = R"({
  "armature": "Sk1",
  "width": 300, "height": 436,
  "animations": [
    { "name": "idle", "frameDuration": 0.1, "loop": true,
      "frames": ["Sk1_idle_0.png", "Sk1_idle_1.png", "Sk1_idle_2.png"] },
    { "name": "wave", "frameDuration": 0.25, "loop": false,
      "frames": ["Sk1_idle_2.png", "Sk1_idle_0.png"] }
  ]
})";

} // namespace

class ArmatureTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // The frame names must match those in the description, which refers to its pictures by
        // name. In the row they start at x = 0, 300 and 600.
        writeRowSheet("Sk10.plist", "Sk10.png", {"Sk1_idle_0.png", "Sk1_idle_1.png", "Sk1_idle_2.png"}, 300, 436);
        writeText("Sk1.ExportJson", kDescription);
        runScene();
    }

    // The frame is read from the armature's inner display sprite, not from the armature itself.
    static float shownX(const Armature* armature) { return armature->getDisplay()->getTextureRect().origin.x; }
};

TEST_F(ArmatureTest, PlaysIndexZeroInALoopWithItsFrameTime)
{
    ArmatureDataManager::getInstance()->addArmatureFileInfo("Sk10.png", "Sk10.plist", "Sk1.ExportJson");
    Armature* armature = Armature::create("Sk1");
    EXPECT_EQ(armature->getContentSize(), Size(300, 436));
    // Played before the armature is in the scene: the first frame is set by the call itself and
    // needs no step.
    armature->getAnimation()->playWithIndex(0);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "idle");
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    EXPECT_FLOAT_EQ(shownX(armature), 0); // the first frame at once
    m_scene->addChild(armature);

    // Frames of 0.1 s, three of them, looping: at 0.05 s frame 0, 0.15 s frame 1, ... 0.35 s frame 0 again.
    const std::vector<std::pair<int, float>> expected = {{1, 0}, {3, 300}, {5, 600}, {7, 0}, {9, 300}, {35, 600}};
    int frame = 0;
    for (const auto& [frames, x] : expected) {
        step(frames - frame, 0.05f);
        frame = frames;
        EXPECT_FLOAT_EQ(shownX(armature), x) << "after " << frames * 0.05f << " s";
    }
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    EXPECT_EQ(armature->getDisplay()->getContentSize(), Size(300, 436));
}

TEST_F(ArmatureTest, NonLoopingAnimationStopsOnItsLastFrame)
{
    ArmatureDataManager::getInstance()->addArmatureFileInfo("Sk10.png", "Sk10.plist", "Sk1.ExportJson");
    Armature* armature = Armature::create("Sk1");
    m_scene->addChild(armature);
    std::vector<MovementEventType> events;
    // Set before play(), since START is reported for that call and would otherwise be missed.
    armature->getAnimation()->setMovementEventCallFunc(
        [&events](Armature*, MovementEventType type, const std::string& id) {
            EXPECT_EQ(id, "wave");
            events.push_back(type);
        });
    armature->getAnimation()->play("wave");
    // "wave" lists the third picture of the sheet first, hence 600 and not 0.
    EXPECT_FLOAT_EQ(shownX(armature), 600);
    // Past the first 0.25 s, so the second and last frame shows, which is the sheet's first
    // picture at x = 0.
    step(3, 0.1f); // 0.3 s
    EXPECT_FLOAT_EQ(shownX(armature), 0);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    step(2, 0.1f); // 0.5 s: done
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    // Half a second more must neither change the frame nor add a second COMPLETE to the events.
    step(5, 0.1f);
    EXPECT_FLOAT_EQ(shownX(armature), 0);
    EXPECT_EQ(events, (std::vector<MovementEventType>{MovementEventType::START, MovementEventType::COMPLETE}));
}

TEST_F(ArmatureTest, AdvancesOnlyWhileInTheRunningScene)
{
    ArmatureDataManager::getInstance()->addArmatureFileInfo("Sk10.png", "Sk10.plist", "Sk1.ExportJson");
    Armature* armature = Armature::create("Sk1");
    armature->getAnimation()->playWithIndex(0);
    Node* offstage = Node::create();
    offstage->retain(); // not in the scene yet: nobody else keeps it past the frame
    offstage->addChild(armature);
    // 0.15 s would have reached the second frame at 300 had the armature been in the scene.
    step(3, 0.05f);
    EXPECT_FLOAT_EQ(shownX(armature), 0);
    // Stopped before it enters, so joining the running scene must not set it going again.
    armature->getAnimation()->stop();
    m_scene->addChild(offstage);
    // The scene holds the node from here on, so the test's reference can go.
    offstage->release();
    step(3, 0.05f);
    EXPECT_FLOAT_EQ(shownX(armature), 0);
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, UnregisteringRemovesTheDescriptionAndItsFrames)
{
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    manager->addArmatureFileInfo("Sk10.png", "Sk10.plist", "Sk1.ExportJson");
    ASSERT_NE(manager->getArmatureData("Sk1"), nullptr);
    Armature* live = Armature::create("Sk1");
    live->getAnimation()->playWithIndex(0);
    m_scene->addChild(live);

    // Removal goes by the name of the description file, while the data is looked up by the
    // armature name inside it.
    manager->removeArmatureFileInfo("Sk1.ExportJson");
    EXPECT_EQ(manager->getArmatureData("Sk1"), nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("Sk1_idle_0.png"), nullptr);
    // The armature already made plays on undisturbed.
    step(3, 0.05f);
    // 0.15 s into "idle" is the second frame: the live armature still has its frames although the
    // cache has dropped them.
    EXPECT_FLOAT_EQ(shownX(live), 300);

    // Registered again, it can be made again.
    manager->addArmatureFileInfo("Sk10.png", "Sk10.plist", "Sk1.ExportJson");
    EXPECT_EQ(Armature::create("Sk1")->getContentSize(), Size(300, 436));
}

TEST_F(ArmatureTest, UnknownArmatureLogsOnceAndIsEmpty)
{
    LogCapture capture;
    // Creation does not return null for an unknown name but gives an empty armature that can be
    // played and added like another.
    Armature* armature = Armature::create("Mh9");
    ASSERT_NE(armature, nullptr);
    armature->getAnimation()->playWithIndex(0);
    m_scene->addChild(armature);
    step(5, 0.1f);
    EXPECT_EQ(armature->getContentSize(), Size(0, 0));
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    // One line for create, play and five frames together, so neither playing nor updating logs
    // again.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Mh9"));
}

struct BrokenDescriptionCase {
    const char* title;
    const char* content; // null: the file does not exist
};

class BrokenDescriptionTest : public ArmatureTest, public ::testing::WithParamInterface<BrokenDescriptionCase> {};

TEST_P(BrokenDescriptionTest, LogsOneLineNamingTheFileAndRegistersNothing)
{
    // With null content nothing is written, and the same call then meets a file that does not
    // exist.
    if (GetParam().content != nullptr) {
        writeText("Bad.ExportJson", GetParam().content);
    }
    LogCapture capture;
    // The sheet is the good one from the fixture, so the single line logged can only concern the
    // description.
    ArmatureDataManager::getInstance()->addArmatureFileInfo("Sk10.png", "Sk10.plist", "Bad.ExportJson");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Bad.ExportJson")) << capture.lines()[0].text;
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("Bad"), nullptr);
    // The sheet itself was fine and is loaded.
    EXPECT_NE(SpriteFrameCache::getInstance()->findSpriteFrame("Sk1_idle_0.png"), nullptr);
}

// Covers a missing file, broken JSON, a missing name, a wrong type, a frame time of zero and a
// negative size. Most descriptions name the armature "Bad", the name looked up afterwards, so a
// half-accepted one would be found.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, BrokenDescriptionTest,
    ::testing::Values(BrokenDescriptionCase{"missing", nullptr}, BrokenDescriptionCase{"not_json", "{ \"armature\": "},
                      BrokenDescriptionCase{"no_name", R"({"width": 3, "animations": []})"},
                      BrokenDescriptionCase{"frames_not_a_list",
                                            R"({"armature": "Bad", "animations": [{"name": "a", "frames": 3}]})"},
                      BrokenDescriptionCase{"zero_frame_time",
                                            R"({"armature": "Bad", "animations": [{"name": "a", "frameDuration": 0,
                                   "frames": []}]})"},
                      BrokenDescriptionCase{"negative_size", R"({"armature": "Bad", "width": -4})"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(ArmatureTest, MissingSheetLogsTheSheetAndOneLineForTheFrames)
{
    // Neither Mh10 file is written. The animation gives no frame time and no loop flag, and the
    // description is still accepted.
    writeText("Mh1.ExportJson", R"({"armature": "Mh1", "width": 200, "height": 180,
        "animations": [{"name": "walk", "frames": ["Mh1_0.png", "Mh1_1.png", "Mh1_2.png"]}]})");
    LogCapture capture;
    ArmatureDataManager::getInstance()->addArmatureFileInfo("Mh10.png", "Mh10.plist", "Mh1.ExportJson");
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Mh10.plist"));
    Armature* armature = Armature::create("Mh1");
    armature->getAnimation()->playWithIndex(0);
    m_scene->addChild(armature);
    step(10, 0.05f);
    // The second line stands for the frames as a whole: three missing names and ten steps do not
    // give a line each.
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(armature->getContentSize(), Size(200, 180)); // layout still follows the description
    // The size of 200 x 180 belongs to the armature; its display sprite has no picture and stays
    // at zero.
    EXPECT_EQ(armature->getDisplay()->getContentSize(), Size(0, 0));
}
