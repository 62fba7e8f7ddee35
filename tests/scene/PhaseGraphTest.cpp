// The run phases: graph, durations, difficulty offset, rhythm, the switching frame, love books, freezing.
#include "SceneHarness.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/GameObjectManager/GameObject.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace SceneTest {
namespace {

using Bramblewick::MainCharacter;

/// The phases go on whatever happens to the heroine: the scene no longer hears her end.
void KeepRunGoing(SceneMainMenu* scene)
{
    // Only the scene's registration for this one notification goes, so call this after the scene
    // has registered. Without it, a ring on the ground or a fire ball could end the run in the
    // middle of a timed phase.
    engine::NotificationCenter::getInstance()->removeObserver(scene, Bramblewick::Notification::SkEnd);
}

/// A game object that counts its updates by the registry.
class UpdateProbe : public Bramblewick::GameObject {
public:
    UpdateProbe() : GameObject(Bramblewick::GAMEOBJECT_TYPE_PHYSICS, 0.0f) {}
    void StateUpdate(float) override { ++updates; }
    int updates = 0;
};

TEST(ScenePhases, FollowTheGraphWithTheirDurations)
{
    GameHarness game;
    game.startRun();
    KeepRunGoing(game.scene());

    const std::set<std::pair<std::string, std::string>> edges = {
        {"Easy", "Normal"},
        {"Normal", "HarderThanNormal"},
        {"HarderThanNormal", "Crazy"},
        {"HarderThanNormal", "Normal"},
        {"Crazy", "Happy"},
        {"Happy", "Normal"},
    };
    const std::map<std::string, std::pair<float, float>> durations = {
        {"Easy", {6.0f, 9.0f}},   {"Normal", {6.0f, 8.0f}}, {"HarderThanNormal", {9.0f, 12.0f}},
        {"Crazy", {8.0f, 11.0f}}, {"Happy", {5.0f, 5.0f}},
    };

    std::string current = "Easy";
    int enteredFrame = 0;
    std::set<std::pair<std::string, std::string>> seen;
    std::map<std::string, int> completed;
    // 400 s at sixty frames a second. The longest loop, from Normal through HarderThanNormal,
    // Crazy and Happy, takes at most 8 + 12 + 11 + 5 = 36 s, so about ten loops or more fit and
    // both branches have ample chance to be taken.
    for (int frame = 1; frame <= 60 * 400; ++frame) {
        game.frame();
        const std::string now = PhaseName(game.scene()->GetFsm()->GetCurrentState());
        if (now == current) {
            continue;
        }
        // Stops at an unknown edge, before a name that durations may lack becomes current and
        // makes at() throw.
        ASSERT_TRUE(edges.count({current, now})) << current << " -> " << now;
        seen.insert({current, now});
        // A phase entered on frame 100 and left on frame 460 lasted 360 frames, which is 6 s at a
        // sixtieth of a second each.
        const float lasted = (frame - enteredFrame) * engine::kFrameTime;
        const auto [low, high] = durations.at(current);
        // The small slack below absorbs float rounding; the two frames above are there because a
        // timer can only run out on a frame boundary. Happy may thus measure from just under 5 s
        // to about 5.03 s.
        EXPECT_GT(lasted, low - 1e-3f) << current;
        EXPECT_LE(lasted, high + 2 * engine::kFrameTime) << current;
        ++completed[current];
        current = now;
        enteredFrame = frame;
    }
    EXPECT_EQ(seen, edges); // both ways out of HarderThanNormal were taken
    EXPECT_EQ(completed["Easy"], 1);
}

// One row: the profile's three counters, the offset left by the run before, and the offset that
// entering Easy must give.
struct OffsetCase {
    int reduce, increase, hard;
    float previous;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OffsetCase; otherwise a failing row is printed as raw bytes.
void PrintTo(const OffsetCase& c, std::ostream* os)
{
    *os << "counters " << c.reduce << "/" << c.increase << "/" << c.hard << " after " << c.previous;
}

class DifficultyOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(DifficultyOffset, IsSetWhenTheFirstPhaseIsEntered)
{
    const OffsetCase c = GetParam();
    GameHarness game;
    SceneMainMenu* scene = game.scene();
    MainCharacter* profile = game.profile();

    // Bring the offset to the previous run's value first.
    profile->setReduceDifficultyCount(c.previous > 0.0f ? 2 : 0);
    // For a previous 0.5 only the reduce counter is 2, for −0.5 only the hard one. For 0 all three
    // are 0, no rule holds and the new scene's offset of 0 stays.
    profile->setIncreaseDifficultyCount(0);
    profile->setIncreaseHardDifficultyCount(c.previous < 0.0f ? 2 : 0);
    scene->GetFsm()->SwitchState(&SceneMainMenu::Run_Easy_State);
    ASSERT_FLOAT_EQ(scene->getDifficultyOffset(), c.previous);

    profile->setReduceDifficultyCount(c.reduce);
    profile->setIncreaseDifficultyCount(c.increase);
    profile->setIncreaseHardDifficultyCount(c.hard);
    // Easy is already the current state here, so the test also needs a switch to the same state to
    // run its entry again.
    scene->GetFsm()->SwitchState(&SceneMainMenu::Run_Easy_State);
    EXPECT_FLOAT_EQ(scene->getDifficultyOffset(), c.expected);

    // The other phases leave it alone.
    scene->GetFsm()->SwitchState(&SceneMainMenu::Run_Normal_State);
    scene->GetFsm()->SwitchState(&SceneMainMenu::Run_Crazy_State);
    EXPECT_FLOAT_EQ(scene->getDifficultyOffset(), c.expected);
}

// A counter of 2 sets off its rule and 1 does not. In the row 0, 2, 2 after 0.5, increase asks for
// 0 but hard, applied last, leaves −0.5. Each row in which a rule should act starts from a value
// other than the expected one, so a rule that did nothing would fail.
INSTANTIATE_TEST_SUITE_P(Counters, DifficultyOffset,
                         ::testing::Values(OffsetCase{2, 0, 0, 0.0f, 0.5f},  // easier after poor runs
                                           OffsetCase{0, 2, 0, 0.5f, 0.0f},  // back to normal after good runs
                                           OffsetCase{2, 2, 0, 0.0f, 0.5f},  // the reduce rule wins over increase
                                           OffsetCase{2, 0, 2, 0.0f, -0.5f}, // the hard rule is applied last
                                           OffsetCase{0, 2, 2, 0.5f, -0.5f},
                                           OffsetCase{1, 1, 1, 0.5f, 0.5f}, // none holds: the old value stays
                                           OffsetCase{1, 1, 1, -0.5f, -0.5f},
                                           OffsetCase{0, 0, 0, 0.0f, 0.0f})); // first run

TEST(ScenePhases, FirstNormalThrowComesAfterSixTenthsOfASecond)
{
    for (int hard : {0, 2}) { // with the offset −0.5 the usual interval would be 0.35 to 0.45 s
        GameHarness game;
        SceneMainMenu* scene = game.scene();
        KeepRunGoing(scene);
        game.profile()->setIncreaseHardDifficultyCount(hard);
        scene->GetFsm()->SwitchState(&SceneMainMenu::Run_Easy_State);
        game.frame(); // the companion joins the registry
        ThrowRecorder throws(scene);
        scene->GetFsm()->SwitchState(&SceneMainMenu::Run_Normal_State);
        ASSERT_TRUE(scene->getFirstSpawnPending());

        // Coarse steps make the expected frame exact: eight give 0.56 s, nine give 0.63 s.
        const float dt = 0.07f;
        std::vector<int> throwFrames;
        for (int frame = 1; frame <= 40 && throwFrames.size() < 2; ++frame) {
            game.frame(dt);
            const std::vector<int> kinds = throws.collect();
            if (!kinds.empty()) {
                EXPECT_EQ(kinds.size(), 2u) << "a normal throw is always a pair";
                throwFrames.push_back(frame);
            }
        }
        ASSERT_EQ(throwFrames.size(), 2u);
        EXPECT_EQ(throwFrames[0], 9) << "0.63 s is the first frame past 0.6 s";
        EXPECT_FALSE(scene->getFirstSpawnPending());
        // Fewer than nine steps means at most 0.56 s, less than the first wait. With the offset
        // −0.5, an interval of 0.35 to 0.45 s takes about five to seven steps.
        EXPECT_LT(throwFrames[1] - throwFrames[0], 9) << "then the phase's own interval";
    }
}

TEST(ScenePhases, NoPhysicsOrObjectStepOnTheFrameThatSwitches)
{
    GameHarness game;
    game.startRun();
    SceneMainMenu* scene = game.scene();
    KeepRunGoing(scene);

    // Gravity alone moves this body, so any physics step lowers its y, and an unchanged y shows
    // that none was made.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(-1000.0f, 1000.0f); // far from everything
    b2Body* probe = Bramblewick::PhysicsLogic::Singleton()->GetB2World()->CreateBody(&def);
    // A body put to sleep would also stand still and could be mistaken for a skipped step.
    probe->SetSleepingAllowed(false);
    b2CircleShape circle;
    circle.m_radius = 0.1f;
    probe->CreateFixture(&circle, 1.0f);
    auto* objects = new UpdateProbe();
    scene->addChild(objects);
    game.frame();

    int switches = 0;
    for (int frame = 0; frame < 60 * 40 && switches < 4; ++frame) {
        const State before = scene->GetFsm()->GetCurrentState();
        const b2Vec2 position = probe->GetPosition();
        const int updates = objects->updates;
        game.frame();
        if (scene->GetFsm()->GetCurrentState() != before) {
            ++switches;
            EXPECT_EQ(probe->GetPosition().y, position.y) << "stepped on the switch into " << PhaseName(before);
            EXPECT_EQ(objects->updates, updates);
        } else {
            EXPECT_LT(probe->GetPosition().y, position.y);
            EXPECT_EQ(objects->updates, updates + 1);
        }
    }
    EXPECT_EQ(switches, 4);
}

TEST(ScenePhases, ACompletedStageMakesTheNextThrowALoveBook)
{
    GameHarness game;
    SceneMainMenu* scene = game.scene();
    int stage = 2;
    // Completed during the title: the first throw of the run is the book.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        Bramblewick::CustomEvent::LoveStatusComplised, &stage);
    stage = 0; // the listener copied the number during the dispatch
    // The pending field holds the stage's number, and 0 means that no book is due.
    EXPECT_EQ(scene->getLoveBookPending(), 2);

    game.startRun();
    KeepRunGoing(scene);
    ThrowRecorder throws(scene);
    // Stage 2 is pending for the first round; the dispatch at the end of each round then makes
    // stage 1 due for the second and stage 2 for the third.
    for (int round = 0; round < 3; ++round) {
        std::vector<int> kinds;
        // The result is stored inside the condition because another call to collect() after the
        // wait would not return the same throw.
        ASSERT_TRUE(game.stepUntil([&] { return !(kinds = throws.collect()).empty(); }, 3.0f));
        EXPECT_EQ(kinds.front(), Bramblewick::DROP_ITEM_TYPE_LOVEBOOK);
        for (size_t i = 1; i < kinds.size(); ++i) {
            EXPECT_NE(kinds[i], Bramblewick::DROP_ITEM_TYPE_LOVEBOOK) << "the second item is of its own kind";
        }
        EXPECT_EQ(scene->getLoveBookPending(), 0);
        // The next throw is an ordinary one again, unless another stage completes.
        ASSERT_TRUE(game.stepUntil([&] { return !(kinds = throws.collect()).empty(); }, 3.0f));
        for (int kind : kinds) {
            EXPECT_NE(kind, Bramblewick::DROP_ITEM_TYPE_LOVEBOOK);
        }
        stage = 1 + round;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            Bramblewick::CustomEvent::LoveStatusComplised, &stage);
    }
}

// A profile already at a stage's end when the game starts: the bar raises the stage while it is built, before the
// scene listens; the stage's book is still the first throw, and only that one.
TEST(ScenePhases, AStageCompleteAtLaunchMakesTheFirstThrowALoveBookOnce)
{
    struct Launch {
        const char* name;
        // Decides whose points can complete a stage: 4 goes with Corvane, 5 with Rennick and 6
        // with Halvery in the rows below.
        int costume;
        unsigned corvane, rennick, halvery;
        int stage;
    };
    // Points that stand exactly on 200, 500 or 1000 give a stage; 199 is short of one and 1200 is
    // past them all. The Halvery row also puts Corvane on 500, which must not turn its stage 3
    // into 2.
    for (const Launch& launch : {Launch{"Corvane at 200", 4, 200, 0, 0, 1}, Launch{"Rennick at 500", 5, 0, 500, 0, 2},
                                 Launch{"Halvery at 1000", 6, 500, 0, 1000, 3},
                                 Launch{"Corvane at 199", 4, 199, 0, 0, 0}, Launch{"Corvane at 1200", 4, 1200, 0, 0, 0},
                                 Launch{"Rennick at 200 while courting Corvane", 4, 0, 200, 0, 0}}) {
        SCOPED_TRACE(launch.name);
        GameHarness::Options options;
        options.skipTutorial = true;
        // Everything goes into the profile through this hook, because the stage is checked while
        // the scene is being built and later setters would come too late.
        options.prepareProfile = [&](Bramblewick::MainCharacter* profile) {
            profile->setMhShowIndex(launch.costume);
            profile->setLoveStatusCorvane(launch.corvane);
            profile->setLoveStatusRennick(launch.rennick);
            profile->setLoveStatusHalvery(launch.halvery);
        };
        GameHarness game(options);
        SceneMainMenu* scene = game.scene();
        EXPECT_EQ(scene->getLoveBookPending(), launch.stage);

        game.startRun();
        KeepRunGoing(scene);
        ThrowRecorder throws(scene);
        int books = 0;
        for (int round = 0; round < 3; ++round) {
            std::vector<int> kinds;
            ASSERT_TRUE(game.stepUntil([&] { return !(kinds = throws.collect()).empty(); }, 3.0f));
            const bool book = kinds.front() == Bramblewick::DROP_ITEM_TYPE_LOVEBOOK;
            EXPECT_EQ(book, round == 0 && launch.stage != 0) << "throw " << round;
            books += book ? 1 : 0;
        }
        EXPECT_EQ(books, launch.stage != 0 ? 1 : 0);
        EXPECT_EQ(scene->getLoveBookPending(), 0);
    }
}

TEST(ScenePhases, FrozenSceneKeepsItsTimers)
{
    GameHarness game;
    game.startRun();
    SceneMainMenu* scene = game.scene();
    KeepRunGoing(scene);
    // One second into Easy, which lasts at least 6 s, no phase change is near that could refill
    // the timer and spoil the last comparison.
    game.step(1.0f);
    ASSERT_TRUE(scene->getPauseButton()->isVisible());
    game.tapNode(scene->getPauseButton());
    ASSERT_TRUE(scene->getIsPaused());

    const float phase = scene->getPhaseTimer();
    const float spawn = scene->getSpawnTimer();
    const size_t items = game.dropItems().size();
    std::vector<engine::Vec2> positions;
    for (auto* item : game.dropItems()) {
        positions.push_back(item->getPosition());
    }
    game.step(2.5f); // well within the pause layer's own count-down, which needs a press to start
    EXPECT_EQ(scene->getPhaseTimer(), phase);
    EXPECT_EQ(scene->getSpawnTimer(), spawn);
    // Has to stop on a mismatch, since the loop below indexes both lists up to the old count.
    ASSERT_EQ(game.dropItems().size(), items);
    for (size_t i = 0; i < items; ++i) {
        EXPECT_EQ(game.dropItems()[i]->getPosition(), positions[i]);
    }

    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::GameContinueFromPauseLayer);
    EXPECT_FALSE(scene->getIsPaused());
    game.frame();
    EXPECT_LT(scene->getPhaseTimer(), phase);
}

TEST(ScenePhases, EndStateSparesGroundedRingsUntilItIsLeft)
{
    GameHarness game;
    game.startRun();
    SceneMainMenu* scene = game.scene();
    KeepRunGoing(scene);
    ASSERT_TRUE(game.stepUntil([&] { return game.dropItems().size() >= 2; }, 5.0f));
    game.frame();

    Bramblewick::PhysicsDropCube* grounded = game.dropItems().front();
    grounded->setIsLastDropToGroundRing(true);
    // Keeps the item alive past its removal from the scene, so that IsDead() can still be read;
    // the release at the end gives this reference back.
    grounded->retain();
    int booksLost = 0;
    int observer = 0;
    // The address of a local int serves only as the key for this registration. The lambda refers
    // to booksLost on the stack, so it has to be removed before the test returns.
    engine::NotificationCenter::getInstance()->addObserver(
        &observer, [&](engine::Ref*) { ++booksLost; }, Bramblewick::Notification::LoveBookHitGround);

    int stage = 1;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        Bramblewick::CustomEvent::LoveStatusComplised, &stage);
    std::vector<Bramblewick::PhysicsDropCube*> books;
    // Waits until the book is in the air, because only a book present at the switch can be counted
    // as lost by it.
    ASSERT_TRUE(game.stepUntil(
        [&] {
            for (auto* item : game.dropItems()) {
                if (item->GetDetailTypeIndex() == Bramblewick::DROP_ITEM_TYPE_LOVEBOOK) {
                    return true;
                }
            }
            return false;
        },
        3.0f));
    // Losses are compared with the count just before the switch, and no frame runs in between, so
    // an earlier loss or a later landing can't pass for this one.
    const int lostBefore = booksLost;

    scene->GetFsm()->SwitchState(&SceneMainMenu::End_State);
    EXPECT_FALSE(scene->getPauseButton()->isVisible());
    EXPECT_EQ(booksLost, lostBefore + 1) << "the falling book counts as lost";
    game.step(1.0f);
    ASSERT_EQ(game.dropItems().size(), 1u);
    EXPECT_EQ(game.dropItems().front(), grounded);
    EXPECT_FALSE(grounded->IsDead());

    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::ContinueGame);
    EXPECT_TRUE(grounded->IsDead());
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
    grounded->release();
}

// KeepRunGoing would defeat this test, since the scene has to hear both notifications.
TEST(ScenePhases, SecondEndOfTheHeroineChangesNothing)
{
    GameHarness game;
    game.startRun();
    game.profile()->setIsGameRetied(true); // straight to the buttons
    auto* center = engine::NotificationCenter::getInstance();
    center->postNotification(Bramblewick::Notification::SkEnd);
    ASSERT_TRUE(game.inState(&SceneMainMenu::End_State));
    game.step(1.5f);
    center->postNotification(Bramblewick::Notification::SkEnd);
    game.step(3.0f);
    // A second pass through the end would leave another dimming layer and raise the page count to
    // 2, so both are checked.
    int dims = 0;
    for (engine::Node* child : game.scene()->getChildren()) {
        dims += child->getName() == "BackLayerColor" ? 1 : 0;
    }
    EXPECT_EQ(dims, 1);
    EXPECT_EQ(game.profile()->getEndPageShowTime(), 1u);
}

} // namespace
} // namespace SceneTest
