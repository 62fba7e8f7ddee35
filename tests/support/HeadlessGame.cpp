/*
 * Runs a complete game behind a few frame and input calls, launching it in the constructor and
 * shutting it down in the destructor. Touches and keys go to the view, fetched from the director
 * on each call, while frames and the background and foreground calls go to the application object.
 * The engine's singletons are shared by the process, so one game must be destroyed before the next
 * is constructed.
 */
#include "HeadlessGame.h"
#include "EngineReset.h"

#include "AppDelegate.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/events/EventKeyboard.h"
#include "engine/time/Director.h"

namespace Reliability {

std::vector<std::string> HeadlessGame::ProjectResourceRoots()
{
    return {std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR};
}

HeadlessGame::HeadlessGame(const Options& options) : m_width(options.width), m_height(options.height)
{
    testsupport::ResetEngine();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoots(options.resourceRoots.empty() ? ProjectResourceRoots() : options.resourceRoots);
    // The folder stays the caller's and is not removed here, so files left in it are still there
    // for a later game given the same folder.
    files->setWritablePath(options.writableFolder);

    engine::Device* device = engine::Device::getInstance();
    device->setClock(std::make_unique<engine::ManualClock>(options.clockSeconds, options.clockMicroseconds));
    device->setLanguageText("en");
    engine::SimpleAudioEngine::getInstance()->useRecordingBackend();

    engine::GLView* glView = engine::GLView::create("Pondlight");
    glView->setFrameSize(options.width, options.height);
    engine::Director::getInstance()->setOpenGLView(glView);

    m_app = std::make_unique<Bramblewick::AppDelegate>();
    m_launched = m_app->launch();
    if (m_launched)
        frame();
}

HeadlessGame::~HeadlessGame()
{
    // The application must go before the reset, because its shutdown saves the profile and the
    // reset takes the writable folder away.
    m_app.reset();
    testsupport::ResetEngine();
}

void HeadlessGame::frame(float dt)
{
    // After a failed launch a frame does nothing, so callers should look at launched() to tell an
    // idle game from a running one.
    if (m_launched)
        m_app->stepFrame(dt);
}

void HeadlessGame::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        frame(dt);
}

void HeadlessGame::touchDown(int id, const engine::Vec2& point)
{
    // The point is handed on as it is, with no conversion to screen coordinates on this side.
    view()->handleTouchBeganInPoints(id, point);
}
void HeadlessGame::touchMove(int id, const engine::Vec2& point)
{
    view()->handleTouchMovedInPoints(id, point);
}
void HeadlessGame::touchUp(int id, const engine::Vec2& point)
{
    view()->handleTouchEndedInPoints(id, point);
}
void HeadlessGame::touchCancel(int id, const engine::Vec2& point)
{
    view()->handleTouchCancelledInPoints(id, point);
}

void HeadlessGame::backKey()
{
    // Press and release go out in the same call, with no frame between them.
    view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
}

void HeadlessGame::enterBackground()
{
    m_app->enterBackground();
}
void HeadlessGame::enterForeground()
{
    m_app->enterForeground();
}

engine::Scene* HeadlessGame::runningScene() const
{
    return engine::Director::getInstance()->getRunningScene();
}
engine::GLView* HeadlessGame::view() const
{
    return engine::Director::getInstance()->getOpenGLView();
}

} // namespace Reliability
