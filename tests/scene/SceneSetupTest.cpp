// What the scene builds when it enters, the title's pictures and sounds, and the actors' rebuilding.
#include "SceneHarness.h"

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/MoonHeron.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "Layers/BackgroundLayer.h"
#include "Layers/Background_MarrigeLayer.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/LoveStatusLayer.h"
#include "VisibleRect.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/time/Director.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace SceneTest {
namespace {

using Bramblewick::MainCharacter;

// Checks the state right after the entry frame, with a default profile and before the title has
// run any further.
TEST(SceneSetup, EnteringBuildsTheSceneInItsOrder)
{
    GameHarness game;
    SceneMainMenu* scene = game.scene();
    EXPECT_EQ(game.countChildren<engine::SpriteBatchNode>(), 4);
    ASSERT_NE(scene->getDayBackground(), nullptr);
    EXPECT_EQ(scene->getNightBackground(), nullptr);
    EXPECT_EQ(scene->getDayBackground()->getLocalZOrder(), Bramblewick::ZOrder::kBackground);
    ASSERT_EQ(game.countChildren<Bramblewick::LoveStatusLayer>(), 1);
    EXPECT_EQ(game.findChild<Bramblewick::LoveStatusLayer>()->getLocalZOrder(), Bramblewick::ZOrder::kLoveStatus);
    EXPECT_TRUE(Bramblewick::PhysicsLogic::IsSingletonCreated());

    // The actors, where the profile says they are.
    MainCharacter* profile = game.profile();
    // The profile and the scene must point at the same actors, since other code may reach them
    // through either one.
    EXPECT_EQ(profile->getLeftSk(), scene->getLeftSunKite());
    EXPECT_EQ(profile->getRightSk(), scene->getRightSunKite());
    EXPECT_EQ(profile->getMh(), scene->getMoonHeron());
    // The kites stand 216 to either side of the middle at x = 360. The heron starts in that
    // middle, and its left and right edges are the x values of the two kites.
    EXPECT_EQ(profile->getLeftSkPos(), engine::Vec2(144.0f, 0.0f));
    EXPECT_EQ(profile->getRightSkPos(), engine::Vec2(576.0f, 0.0f));
    EXPECT_TRUE(scene->getLeftSunKite()->getIsLeft());
    EXPECT_FALSE(scene->getRightSunKite()->getIsLeft());
    EXPECT_EQ(scene->getMoonHeron()->getPosition(), engine::Vec2(360.0f, 1260.0f));
    EXPECT_EQ(scene->getMoonHeron()->getLocalZOrder(), Bramblewick::ZOrder::kMoonHeron);
    EXPECT_FLOAT_EQ(scene->getMoonHeron()->getLeftEdge(), 144.0f);
    EXPECT_FLOAT_EQ(scene->getMoonHeron()->getRightEdge(), 576.0f);

    // The pause button waits, invisible, in the top left corner.
    engine::ui::Button* pause = scene->getPauseButton();
    // With the anchor at (0, 1) the button's own top left corner sits on the screen's corner, so
    // the scale of 1.2 enlarges it into the screen rather than past the edge.
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->isVisible());
    EXPECT_EQ(pause->getPosition(), engine::Vec2(0.0f, 1280.0f));
    EXPECT_EQ(pause->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(pause->getScale(), 1.2f);
    EXPECT_EQ(pause->getLocalZOrder(), Bramblewick::ZOrder::kPauseButton);

    // Sounds: the effects preloaded, the day music playing.
    std::vector<std::string> preloaded;
    // The whole list is compared, so an effect added, dropped or moved in the preloading order
    // fails here.
    for (const auto& call : game.audio()->getCalls("preloadEffect")) {
        preloaded.push_back(call.file);
    }
    EXPECT_EQ(preloaded, (std::vector<std::string>{"comeon.mp3", "Eat.mp3", "EatHeart.mp3", "SkMove.mp3"}));
    EXPECT_EQ(game.audio()->getBackgroundMusic(), "bg.mp3");
    EXPECT_TRUE(game.inState(&SceneMainMenu::Start_State));
}

// The scene index is read at entry, so it has to be set through prepareProfile. Index 1 builds the
// night background in place of the day one, not in addition to it.
TEST(SceneSetup, TheNightSceneComesBackWithItsMusic)
{
    GameHarness::Options options;
    options.prepareProfile = [](MainCharacter* profile) { profile->setSceneIndex(1); };
    GameHarness game(options);
    EXPECT_EQ(game.scene()->getDayBackground(), nullptr);
    ASSERT_NE(game.scene()->getNightBackground(), nullptr);
    EXPECT_EQ(game.audio()->getBackgroundMusic(), "NightLoveSceneBg.mp3");
}

// Waits for the play button so that the title's timed sounds have had their moment to play. The
// effects switch must also suppress the preloading, not just the playing.
TEST(SceneSetup, SoundsOffMeansASilentTitle)
{
    GameHarness::Options options;
    options.prepareProfile = [](MainCharacter* profile) {
        profile->setIsDisableEffectMusic(true);
        profile->setIsDisableBgMusic(true);
    };
    GameHarness game(options);
    game.waitForPlayButton();
    EXPECT_TRUE(game.audio()->getPlayedEffects().empty());
    EXPECT_TRUE(game.audio()->getCalls("preloadEffect").empty());
    EXPECT_TRUE(game.audio()->getCalls("playBackgroundMusic").empty());
}

// One profile at entry and whether the daily wheel must open for it.
struct DailyWheelCase {
    const char* name;
    bool tutorialDue;
    int daysSinceLastSpin; ///< 0: the spin of today was used
    bool opens;
};

void PrintTo(const DailyWheelCase& c, std::ostream* os)
{
    *os << c.name;
}

class DailyWheel : public ::testing::TestWithParam<DailyWheelCase> {};

TEST_P(DailyWheel, OpensAtEntryOnANewDayOnceTheTutorialIsDone)
{
    const DailyWheelCase c = GetParam();
    GameHarness::Options options;
    const int today = GameHarness::TodayYearDay(options);
    // The lambda captures `c` and `today` by reference. That holds because the harness calls it
    // inside its constructor, while both locals are alive.
    options.prepareProfile = [&](MainCharacter* profile) {
        profile->setIsNeedTutorial(c.tutorialDue);
        // Stores the day of the last spin relative to the clock's own day: NewDay stores today -
        // 1, SameDay stores today itself.
        profile->setLoginYearDay(today - c.daysSinceLastSpin);
    };
    GameHarness game(options);
    auto* wheel = game.findChild<Bramblewick::BigLuckLayer>();
    // Compares presence with expectation first, so the block below runs only for rows in which the
    // wheel should be open.
    ASSERT_EQ(wheel != nullptr, c.opens);
    if (wheel) {
        EXPECT_TRUE(wheel->getIsDailySignPage());
        EXPECT_EQ(wheel->getLocalZOrder(), Bramblewick::ZOrder::kLuckWheel);
        // Closing it does not start a run: only a play button's wheel does.
        game.closeLuckWheel();
        EXPECT_TRUE(game.inState(&SceneMainMenu::Start_State));
    }
}

// TutorialDue is a new day as well, so the pending tutorial alone is what keeps the wheel closed
// in that row.
INSTANTIATE_TEST_SUITE_P(Days, DailyWheel,
                         ::testing::Values(DailyWheelCase{"NewDay", false, 1, true},
                                           DailyWheelCase{"SameDay", false, 0, false},
                                           DailyWheelCase{"TutorialDue", true, 1, false}));

// At entry on 1 January the daily wheel comes as on any other day: for a profile that never spun, after a granted
// spin, after a spin on 1 January a year before; not after a spin earlier that day.
TEST(DailyWheel, OnNewYearsDayOpensUnlessThatDaysSpinIsUsed)
{
    // A local date taken from noon UTC is still 1 January at every offset from UTC-12 to just
    // below UTC+12, where midnight would already be the day before in the west.
    constexpr long kNewYearNoon = 1767225600 + 12 * 60 * 60; // 2026-01-01 12:00 UTC
    struct Stored {
        const char* name;
        int yearDay;
        int year;
        bool opens;
    };
    // Day 0 is both 1 January and the value of a profile without a spin, so on this date the year
    // has to decide. With the clock in 2026, day 0 with year 0 or 2025 opens the wheel and day 0
    // with 2026 does not. Day 364 differs from today's 0, so it opens even without a year.
    for (const Stored& stored :
         {Stored{"never spun, or a granted spin", 0, 0, true},
          Stored{"a spin on 1 January a year before", 0, 2025, true}, Stored{"a spin earlier that day", 0, 2026, false},
          Stored{"a day from an older file", 364, 0, true}}) {
        SCOPED_TRACE(stored.name);
        GameHarness::Options options;
        options.clockSeconds = kNewYearNoon;
        options.prepareProfile = [&](MainCharacter* profile) {
            profile->setIsNeedTutorial(false);
            profile->setLoginYearDay(stored.yearDay);
            profile->setLoginYear(stored.year);
        };
        GameHarness game(options);
        EXPECT_EQ(game.findChild<Bramblewick::BigLuckLayer>() != nullptr, stored.opens);
    }
}

struct ScreenCase {
    float width, height;
    bool wide;
};

void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.width << " x " << c.height;
}

class WideScreen : public ::testing::TestWithParam<ScreenCase> {};

// The flag is read from the profile after entry; the test itself sets only the size of the screen.
TEST_P(WideScreen, IsDecidedByTheVisibleCorner)
{
    GameHarness::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    GameHarness game(options);
    EXPECT_EQ(game.profile()->getIsWideScreen(), GetParam().wide);
}

// The shape counts, not the size. 1080 / 1920 = 0.5625 and 600 / 1000 = 0.6 are not wide, while
// 1536 / 2048 and 768 / 1024 are both 0.75 and wide, although 768 is narrower than 1080.
INSTANTIATE_TEST_SUITE_P(Screens, WideScreen,
                         ::testing::Values(ScreenCase{1080, 1920, false}, ScreenCase{1536, 2048, true},
                                           ScreenCase{600, 1000, false}, ScreenCase{768, 1024, true}));

struct LanguageCase {
    const char* language;
    const char* picture;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.language;
}

class TitleLanguage : public ::testing::TestWithParam<LanguageCase> {};

// Sets the language before launch and compares the frame shown by the title's name sprite with the
// one cached under the expected file name.
TEST_P(TitleLanguage, PicksTheGameNamePicture)
{
    GameHarness::Options options;
    options.language = GetParam().language;
    GameHarness game(options);
    // The title appears about half a second after entry, so its node is looked up only after that.
    game.step(0.6f);
    engine::Node* title = game.scene()->getTitleNode();
    ASSERT_NE(title, nullptr);
    engine::Sprite* name = nullptr;
    for (engine::Node* child : title->getChildren()) {
        // The name is recognised by its z-order of 3 among the title's children. A different order
        // in the title, or a node there that is not a sprite, leaves the pointer null or picks
        // another child, so keep the two in step.
        if (child->getLocalZOrder() == 3) {
            name = dynamic_cast<engine::Sprite*>(child);
        }
    }
    ASSERT_NE(name, nullptr);
    engine::SpriteFrame* expected = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(GetParam().picture);
    // Separates a picture missing from the frame cache from a wrong picture on the title, and
    // names the file.
    ASSERT_NE(expected, nullptr) << GetParam().picture;
    EXPECT_TRUE(name->isFrameDisplayed(expected));
}

// "zh-TW" must be told apart from plain "zh", and "fr", which has no picture of its own here,
// falls back to the English one.
INSTANTIATE_TEST_SUITE_P(Languages, TitleLanguage,
                         ::testing::Values(LanguageCase{"ja", "title_name_Jp.png"},
                                           LanguageCase{"zh", "title_name.png"},
                                           LanguageCase{"zh-TW", "title_name_Tw.png"},
                                           LanguageCase{"fr", "title_name_En.png"},
                                           LanguageCase{"en", "title_name_En.png"}));

// The steps add up from entry, with the title starting at 0.5 s. The checks fall at 0.95, 1.05,
// 1.25, 1.55 and 2.05 s of title time, each just before or just after a sound or the ring's
// landing. Changing one step shifts all the later checks.
TEST(SceneSetup, TheTitleTimesItsSoundsAndTheRingBringsThePlayButton)
{
    GameHarness game;
    // Counts every logo sound since launch, so the expected numbers grow from check to check
    // instead of starting again at zero.
    auto logos = [&] {
        const auto played = game.audio()->getPlayedEffects();
        return std::count(played.begin(), played.end(), "LOGO1.mp3");
    };
    game.step(0.5f + 0.95f);
    EXPECT_EQ(logos(), 0);
    game.step(0.1f);
    EXPECT_EQ(logos(), 1); // the card, 1.0 s after the title
    game.step(0.2f);
    EXPECT_EQ(logos(), 2); // the name, 1.2 s
    game.step(0.3f);
    EXPECT_EQ(logos(), 3); // the ring, 1.5 s
    EXPECT_EQ(game.scene()->getPlayButton(), nullptr);
    game.step(0.5f); // the ring lands
    ASSERT_NE(game.scene()->getPlayButton(), nullptr);
    const engine::Vec2 expected(360.0f, 320.0f);
    EXPECT_EQ(game.scene()->getPlayButton()->getPosition(), expected);
    // The kite is hidden while the title shows. The null test comes first, so a missing kite fails
    // the expectation instead of crashing the test.
    EXPECT_TRUE(game.scene()->getRightSunKite() && !game.scene()->getRightSunKite()->isVisible());
}

// Each notification must replace its actors at once, with no frame in between, and leave the
// profile pointing at the new ones.
TEST(SceneSetup, CostumeChangesRebuildTheActors)
{
    GameHarness game;
    SceneMainMenu* scene = game.scene();
    Bramblewick::SunKite* left = scene->getLeftSunKite();
    Bramblewick::MoonHeron* companion = scene->getMoonHeron();
    // The extra references keep the old actors alive after the scene drops them, so their parent
    // can still be asked. They also keep a new actor from being created at the old address, which
    // would defeat the EXPECT_NE checks.
    left->retain();
    companion->retain();

    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::ChangeSk);
    EXPECT_NE(scene->getLeftSunKite(), left);
    EXPECT_EQ(left->getParent(), nullptr);
    EXPECT_EQ(game.profile()->getLeftSk(), scene->getLeftSunKite());
    EXPECT_EQ(game.profile()->getRightSk(), scene->getRightSunKite());
    EXPECT_EQ(scene->getLeftSunKite()->getParent(), scene);

    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::ChangeMh);
    EXPECT_NE(scene->getMoonHeron(), companion);
    EXPECT_EQ(companion->getParent(), nullptr);
    EXPECT_EQ(game.profile()->getMh(), scene->getMoonHeron());
    EXPECT_EQ(scene->getMoonHeron()->getLocalZOrder(), Bramblewick::ZOrder::kMoonHeron);
    // Balances the two retains above; the old actors have no parent any more, so the test held
    // them until here.
    left->release();
    companion->release();
}

// Separates two moments: leaving the stage ends the scene's observations, while the physics world
// lasts until the scene object itself is destroyed.
TEST(SceneSetup, LeavingStopsEveryObservationAndDestructionEndsThePhysicsWorld)
{
    GameHarness game;
    SceneMainMenu* scene = game.scene();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    game.waitForPlayButton();
    game.tapNode(scene->getPlayButton()); // the tutorial opens
    const char* const names[] = {
        Bramblewick::Notification::SkEnd,
        Bramblewick::Notification::ChangeSk,
        Bramblewick::Notification::ChangeMh,
        Bramblewick::Notification::ContinueGame,
        Bramblewick::Notification::WillNotContinueGame,
        Bramblewick::Notification::NeedUpdateNum,
        Bramblewick::Notification::TutorialClose,
        Bramblewick::Notification::GameStart,
        Bramblewick::Notification::GameContinueFromPauseLayer,
    };
    // Proves that all nine names are observed while the scene runs; otherwise the same loop after
    // leaving would pass without showing anything.
    for (const char* name : names) {
        EXPECT_TRUE(center->isObserved(scene, name)) << name;
    }

    // The scene must outlive its replacement, because the checks below still call it and pass its
    // address to the notification center.
    scene->retain();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The replacement takes effect in the next frame, so isRunning() is tested only after one.
    game.frame();
    ASSERT_FALSE(scene->isRunning());
    for (const char* name : names) {
        EXPECT_FALSE(center->isObserved(scene, name)) << name;
    }
    // Kept out of the list above because it is checked only after leaving; the test does not claim
    // that it was observed before.
    EXPECT_FALSE(center->isObserved(scene, Bramblewick::Notification::LuckCircleFinish));
    int stage = 3;
    // Custom events go through the dispatcher and not the notification center, so their listener
    // needs its own proof: had it remained, stage 3 could show up as a pending love book.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        Bramblewick::CustomEvent::LoveStatusComplised, &stage);
    EXPECT_EQ(scene->getLoveBookPending(), 0);
    // Posts a real notification as well: a scene that has left must keep its state even when a
    // kite's end is announced.
    center->postNotification(Bramblewick::Notification::SkEnd);
    EXPECT_TRUE(scene->GetFsm()->IsCurrentState(&SceneMainMenu::Start_State));

    EXPECT_TRUE(Bramblewick::PhysicsLogic::IsSingletonCreated());
    // Drops the last reference, so the destructor runs inside this call. The physics singleton is
    // checked on both sides of it, and `scene` must not be used afterwards.
    scene->release();
    EXPECT_FALSE(Bramblewick::PhysicsLogic::IsSingletonCreated());
}

} // namespace
} // namespace SceneTest
