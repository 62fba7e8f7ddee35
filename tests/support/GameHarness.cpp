/*
 * Runs the application for a test without a window. The constructor resets the engine and sets up
 * files, clock, language, sound and view; launch() then builds the application and must come
 * before any frame, since frame() goes straight to m_app. The accessors ask the engine's
 * singletons on each call instead of keeping pointers, so they follow the current scene and view.
 * Touches arrive as design points and are converted to screen coordinates for the view.
 */
#include "GameHarness.h"
#include "EngineReset.h"

#include "AppDelegate.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/device/LocalInterstitialPlugin.h"
#include "engine/time/Director.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {

GameHarness::GameHarness(const GameLaunchOptions& options) : m_folder("game")
{
    // This comes first because the reset would wipe the settings made below.
    ResetEngine();

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoots(options.resourceRoots.empty() ? GameResourceRoots() : options.resourceRoots);
    files->setWritablePath(m_folder.slashed());

    engine::Device* device = engine::Device::getInstance();
    device->setClock(std::make_unique<engine::ManualClock>(options.clockSeconds, options.clockMicroseconds));
    device->setLanguageText(options.language);

    engine::SimpleAudioEngine::getInstance()->useRecordingBackend();

    engine::GLView* view = engine::GLView::create("Pondlight");
    view->setFrameSize(options.width, options.height);
    engine::Director::getInstance()->setOpenGLView(view);
}

GameHarness::~GameHarness()
{
    // The application goes while the engine is still configured for it. m_folder is a member, so
    // it is destroyed only after this body and the writable folder outlives the shutdown.
    m_app.reset();
    ResetEngine();
}

bool GameHarness::launch()
{
    m_app = std::make_unique<Bramblewick::AppDelegate>();
    return m_app->launch();
}

Bramblewick::SceneMainMenu* GameHarness::scene() const
{
    // The cast gives null when there is no running scene or it is of another class.
    return dynamic_cast<Bramblewick::SceneMainMenu*>(engine::Director::getInstance()->getRunningScene());
}

Bramblewick::MainCharacter* GameHarness::profile() const
{
    return Bramblewick::MainCharacter::Singleton();
}

engine::RecordingAudioBackend* GameHarness::audio() const
{
    return engine::SimpleAudioEngine::getInstance()->getRecordingBackend();
}

int GameHarness::playCount(const std::string& effect) const
{
    const auto played = audio()->getPlayedEffects();
    return static_cast<int>(std::count(played.begin(), played.end(), effect));
}

engine::LocalInterstitialPlugin* GameHarness::ads() const
{
    return dynamic_cast<engine::LocalInterstitialPlugin*>(engine::AdsPluginRegistry::getInstance()->getPlugin());
}

engine::GLView* GameHarness::view() const
{
    return engine::Director::getInstance()->getOpenGLView();
}

void GameHarness::frame(float dt)
{
    m_app->stepFrame(dt);
}

void GameHarness::step(float seconds, float dt)
{
    // Adding 0.5 before the cut rounds to the nearest whole frame: 0.3 s at a dt of 0.25 gives
    // 1.7, so one frame, while 0.1 s gives 0.9, so none. dt must not be zero.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) {
        frame(dt);
    }
}

bool GameHarness::stepUntil(const std::function<bool()>& predicate, float maxSeconds, float dt)
{
    const int frames = static_cast<int>(maxSeconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (predicate()) {
            return true;
        }
        frame(dt);
    }
    // The last frame may be the one that fulfils the predicate, so it is asked once more. With a
    // zero limit this is the only check and no frame runs.
    return predicate();
}

void GameHarness::touchDown(int id, const engine::Vec2& point)
{
    view()->handleTouchBegan(id, view()->convertPointsToScreen(point));
}

void GameHarness::touchMove(int id, const engine::Vec2& point)
{
    view()->handleTouchMoved(id, view()->convertPointsToScreen(point));
}

void GameHarness::touchUp(int id, const engine::Vec2& point)
{
    view()->handleTouchEnded(id, view()->convertPointsToScreen(point));
}

void GameHarness::tapNode(const engine::Node* node)
{
    // A failed assertion leaves only this function; the calling test carries on with the failure
    // recorded.
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    // The centre is worked out in the node's own space, so a 100 x 40 node gives (50, 20) before
    // the conversion to world coordinates.
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    touchDown(90, centre);
    touchUp(90, centre);
}

} // namespace testsupport
