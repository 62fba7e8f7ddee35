#include "GameSession.h"

#include "AppDelegate.h"
#include "engine/core/FileUtils.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/time/Director.h"

namespace platform {

namespace {

/// --seed N starts the clock N microseconds after this moment (2026-01-01 00:00:00 UTC), so that every seed
/// gives the game its own microseconds (its random seed) on a fixed, ordinary date.
constexpr long kSeedEpochSeconds = 1767225600;

} // namespace

GameSession::GameSession(const LaunchOptions& options)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoots(options.resourceRoots);
    if (!options.dataDir.empty())
        files->setWritablePath(options.dataDir);

    engine::Device* device = engine::Device::getInstance();
    if (options.language)
        device->setLanguageText(*options.language);
    if (options.seed) {
        const long seconds = kSeedEpochSeconds + static_cast<long>(*options.seed / 1000000u);
        const long microseconds = static_cast<long>(*options.seed % 1000000u);
        device->setClock(std::make_unique<engine::ManualClock>(seconds, microseconds));
    }

    // The device's screen; the application finds this view at launch and lays out on it.
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("Pondlight", engine::Rect(0, 0, static_cast<float>(options.screenWidth),
                                                                 static_cast<float>(options.screenHeight))));
}

GameSession::~GameSession()
{
    Shutdown();
}

void GameSession::ListenForShutdown(std::function<void()> startListening, std::function<bool()> isAsked)
{
    m_startListening = std::move(startListening);
    m_shutdownAsked = std::move(isAsked);
}

bool GameSession::Launch()
{
    if (m_startListening)
        m_startListening();
    m_application = std::make_unique<Bramblewick::AppDelegate>();
    return m_application->launch();
}

bool GameSession::StepFrame(float dt)
{
    return m_application && !(m_shutdownAsked && m_shutdownAsked()) && m_application->stepFrame(dt);
}

void GameSession::EnterBackground()
{
    if (m_application)
        m_application->enterBackground();
}

void GameSession::EnterForeground()
{
    if (m_application)
        m_application->enterForeground();
}

void GameSession::Shutdown()
{
    m_application.reset();
}

} // namespace platform
