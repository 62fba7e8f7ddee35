/*
 * Tests the application object from launch to shut-down against a real engine director and a
 * profile file on disk. The launch test watches from inside, through an observer on the scene
 * manager's first announcement, because the order of steps cannot be seen afterwards. The others
 * drive the application by hand: launch, step single frames, go to the background and back, then
 * destroy it. Progress is checked by reading the profile file again, not by asking the objects in
 * memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Common/GameEvents.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "Scene/SceneMainMenu.h"
#include "Scene/SceneManager.h"
#include "ShellFixture.h"
#include "engine/core/FileUtils.h"
#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/GLView.h"
#include "engine/device/LocalInterstitialPlugin.h"
#include "engine/events/NotificationCenter.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"

using namespace Bramblewick;

namespace {

// Owns the application under test, so a test can end it early with reset() and look at what
// shut-down left behind.
class AppDelegateTest : public ShellFixture {
protected:
    void TearDown() override
    {
        // Destroying the application saves the profile and ends the director, so it must happen
        // while the fixture's set-up still stands. After a test's own reset() this does nothing.
        m_application.reset();
        ShellFixture::TearDown();
    }

    /// Launches with the profile file holding `bestScore`, as an earlier run would have left it.
    void LaunchWithSavedBestScore(int bestScore)
    {
        // The stream is a temporary, closed at the end of the statement, so the profile is
        // complete on disk before the launch reads it.
        std::ofstream(SaveFilePath()) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainCharacter bestScore=\""
                                      << bestScore << "\" mhShowIndex=\"4\"/>\n";
        m_application = std::make_unique<AppDelegate>();
        // A failed ASSERT here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(m_application->launch());
    }

    // Finds the attribute by plain text search, and stoi stops at the closing quote:
    // bestScore="42" gives 42. A missing attribute, or an empty text, gives -1, which no test here
    // saves as a score.
    int SavedBestScore() const
    {
        const std::string file = ReadSaveFile();
        const std::string key = "bestScore=\"";
        const auto at = file.find(key);
        return at == std::string::npos ? -1 : std::stoi(file.substr(at + key.size()));
    }

    std::unique_ptr<AppDelegate> m_application;
};

/// A game object that reports its destruction.
class CountedObject : public GameObject {
public:
    // Keeps a reference to the caller's flag, so the flag must outlive the object.
    explicit CountedObject(bool& destroyed) : GameObject(GAMEOBJECT_TYPE_DROP_ITEM, 1.0f), m_destroyed(destroyed) {}
    ~CountedObject() override { m_destroyed = true; }

private:
    bool& m_destroyed;
};

/// What the game had set up when the scene manager announced the first scene.
struct StateAtFirstScene {
    // The defaults are the opposite of what the test expects, so a field that was never filled in
    // fails its check. That is why the last two flags start as true: they are expected to be
    // false.
    bool seen = false;
    bool adsPluginReady = false;
    bool viewNamed = false;
    engine::Size designSize;
    double frameInterval = 0;
    std::vector<std::string> searchPaths;
    bool registry = false;
    int profileBestScore = -1;
    bool saveReader = false;
    bool adsController = true;
    bool sceneAlreadyThere = true;
    engine::Ref* postedObject = nullptr;
};

} // namespace

TEST_F(AppDelegateTest, LaunchRunsItsStepsInOrderAndTheSceneEntersAtTheNextFrame)
{
    SetScreen(720, 1280);
    StateAtFirstScene state;
    // Only the address of this variable matters: it is the key under which the observer is added
    // and later removed.
    int observer = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        &observer,
        [&state](engine::Ref* object) {
            // Later announcements are ignored, so the state stays as it was at the first one.
            if (state.seen)
                return;
            state.seen = true;
            // The cast gives null for another kind of plugin, and the flag then stays false.
            auto* plugin =
                dynamic_cast<engine::LocalInterstitialPlugin*>(engine::AdsPluginRegistry::getInstance()->getPlugin());
            state.adsPluginReady = plugin && plugin->isInitialized();
            engine::Director* director = engine::Director::getInstance();
            state.viewNamed = director->getOpenGLView() && director->getOpenGLView()->getViewName() == "Pondlight";
            state.designSize = director->getOpenGLView()->getDesignResolutionSize();
            state.frameInterval = director->getAnimationInterval();
            state.searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
            state.registry = GameObjectManager::IsSingletonCreated();
            state.profileBestScore = MainCharacter::Singleton()->getBestScore();
            state.saveReader = SaveGameLogic::IsSingletonCreated();
            state.adsController = AdsLogic::IsSingletonCreated();
            // Either a scene object or a scene type already set counts as a scene being there.
            state.sceneAlreadyThere = SceneManager::Singleton()->GetCurrentScene() != nullptr ||
                                      SceneManager::Singleton()->GetCurrentSceneType() != EScene_None;
            state.postedObject = object;
        },
        Notification::EnterNewScene);

    LaunchWithSavedBestScore(42);

    // Stops the test if nothing was announced, since the checks below would then only compare
    // defaults.
    ASSERT_TRUE(state.seen);
    EXPECT_TRUE(state.adsPluginReady);
    EXPECT_TRUE(state.viewNamed);
    EXPECT_EQ(state.designSize, engine::Size(720, 1280));
    EXPECT_DOUBLE_EQ(state.frameInterval, 1.0 / 60.0);
    // The engine may store a folder with its trailing slash; the names and their order are what matter.
    for (std::string& path : state.searchPaths)
        if (path.size() > 1 && path.back() == '/' && path != "Resources/")
            path.pop_back();
    EXPECT_EQ(state.searchPaths, (std::vector<std::string>{"Resources/", "Audio", "Image", "Animation", "Config",
                                                           "Localization", "publish", "Font", "SFX"}));
    EXPECT_TRUE(state.registry);
    EXPECT_EQ(state.profileBestScore, 42) << "the profile is loaded before any scene";
    EXPECT_TRUE(state.saveReader);
    EXPECT_FALSE(state.adsController) << "the ads controller comes last";
    EXPECT_FALSE(state.sceneAlreadyThere) << "announced before the scene is created";
    EXPECT_EQ(state.postedObject, SceneManager::Singleton());

    EXPECT_TRUE(AdsLogic::IsSingletonCreated());
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(director->getRunningScene(), nullptr) << "nothing runs before the first frame";
    // The first step is what puts the scene on the director; until then the launch has only queued
    // it.
    m_application->stepFrame(engine::kFrameTime);
    EXPECT_NE(dynamic_cast<SceneMainMenu*>(director->getRunningScene()), nullptr);
    EXPECT_EQ(director->getRunningScene(), SceneManager::Singleton()->GetCurrentScene());
    EXPECT_EQ(SceneManager::Singleton()->GetCurrentSceneType(), EScene_MainMenu);
    // The callback holds a reference to the local state, so it must be gone before the test
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
}

// No screen is set up first, so the launch has to supply the view. Its size is not fixed here; the
// design size is compared with the view's own frame size.
TEST_F(AppDelegateTest, LaunchWithoutAViewCreatesOneNamedPondlight)
{
    m_application = std::make_unique<AppDelegate>();
    ASSERT_TRUE(m_application->launch());
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Pondlight");
    EXPECT_EQ(view->getDesignResolutionSize(), view->getFrameSize());
}

/// A device screen in pixels and the picture set the game should draw it with.
struct ScreenAndSet {
    const char* what;
    float width, height;
    const char* folder;
};

// Adds a screen parameter to the fixture above, keeping its launch and teardown.
class AppDelegateScreenTest : public AppDelegateTest, public ::testing::WithParamInterface<ScreenAndSet> {};

TEST_P(AppDelegateScreenTest, TheScreensScaleChoosesThePictureSet)
{
    SetScreen(GetParam().width, GetParam().height);
    m_application = std::make_unique<AppDelegate>();
    ASSERT_TRUE(m_application->launch());
    const std::string folder = GetParam().folder;
    // The engine reports the folder with a trailing slash, so "1.5x" is expected as "1.5x/", while
    // the base set stays an empty string.
    EXPECT_EQ(engine::FileUtils::getInstance()->getDensityFolder(), folder.empty() ? folder : folder + "/");
}

INSTANTIATE_TEST_SUITE_P(Screens, AppDelegateScreenTest,
                         ::testing::Values(ScreenAndSet{"DesignScreen", 720, 1280, ""},    // 1 pixel a point
                                           ScreenAndSet{"PhoneAtRatio2", 780, 1688, ""},   // 1.08
                                           ScreenAndSet{"Phone1080", 1080, 2340, "1.5x"},  // 1.5
                                           ScreenAndSet{"Phone1170", 1170, 2532, "1.5x"},  // 1.625
                                           ScreenAndSet{"Phone1284", 1284, 2778, "1.5x"},  // 1.78
                                           ScreenAndSet{"Tablet1536", 1536, 2048, "1.5x"}, // 1.6
                                           ScreenAndSet{"Phone1440", 1440, 3200, "2x"},    // 2
                                           ScreenAndSet{"Tablet2048", 2048, 2732, "2x"}),  // 2.13
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(AppDelegateTest, DrawingSurfaceAttributes)
{
    // The application is never launched: the attributes are kept by the view class itself, so they
    // can be read without a view.
    AppDelegate application;
    application.initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}

TEST_F(AppDelegateTest, EveryTripToTheBackgroundStopsTheLoopAndSavesTheProfile)
{
    SetScreen(720, 1280);
    LaunchWithSavedBestScore(0);
    m_application->stepFrame(engine::kFrameTime);
    engine::Director* director = engine::Director::getInstance();

    // Each score must differ from the one saved before it (0, then 37, then 38), or the first
    // check in the loop would fail.
    for (int bestScore : {37, 38, 120}) {
        MainCharacter::Singleton()->setBestScore(bestScore);
        EXPECT_NE(SavedBestScore(), bestScore) << "a score reaches the file only when the game leaves the screen";
        m_application->enterBackground();
        EXPECT_FALSE(director->isAnimating());
        EXPECT_EQ(SavedBestScore(), bestScore);
        // The frame count is taken after the loop has stopped; a step in the background must leave
        // it alone, and the first step after the return must add exactly one, with no catching up.
        const unsigned int frames = director->getTotalFrames();
        m_application->stepFrame(engine::kFrameTime);
        EXPECT_EQ(director->getTotalFrames(), frames) << "no frame runs in the background";

        m_application->enterForeground();
        EXPECT_TRUE(director->isAnimating());
        m_application->stepFrame(engine::kFrameTime);
        EXPECT_EQ(director->getTotalFrames(), frames + 1);
    }
}

TEST_F(AppDelegateTest, ShutDownSavesAndDestroysEverySingletonThenEndsTheDirector)
{
    SetScreen(720, 1280);
    LaunchWithSavedBestScore(5);
    m_application->stepFrame(engine::kFrameTime);
    // Set in memory only: the file still holds 5, so finding 64 there later proves that shut-down
    // itself saved.
    MainCharacter::Singleton()->setBestScore(64);

    m_application.reset();

    EXPECT_EQ(SavedBestScore(), 64);
    EXPECT_FALSE(GameObjectManager::IsSingletonCreated());
    EXPECT_FALSE(SceneManager::IsSingletonCreated());
    EXPECT_FALSE(SaveGameLogic::IsSingletonCreated());
    EXPECT_FALSE(MainCharacter::IsSingletonCreated());
    EXPECT_FALSE(AdsLogic::IsSingletonCreated());
    // The director is still reachable after the application has gone, and reports that it has
    // ended.
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(AppDelegateTest, ShutDownDestroysTheGameObjectsStillInTheScene)
{
    SetScreen(720, 1280);
    LaunchWithSavedBestScore(0);
    m_application->stepFrame(engine::kFrameTime);
    // Declared in the test body and written by the object's destructor, so the application has to
    // be destroyed before this goes out of scope.
    bool destroyed = false;
    // Created with new and handed to the scene; the registry holds the creation reference.
    engine::Director::getInstance()->getRunningScene()->addChild(new CountedObject(destroyed));
    // A whole frame passes with the object in the scene, which shows that it is shut-down, and not
    // the frame's own clean-up, that destroys it.
    m_application->stepFrame(engine::kFrameTime);
    ASSERT_FALSE(destroyed);

    m_application.reset();
    EXPECT_TRUE(destroyed);
}
