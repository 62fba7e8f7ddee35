#pragma once

// A headless game inside a benchmark program: the real engine and game with the clock and the frame time injected,
// the silent audio of headless play, a temporary writable folder and the engine's log silenced. One at a time per
// process.

#include "AppDelegate.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Scene/SceneMainMenu.h"
#include "VisibleRect.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/events/NotificationCenter.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"
#include "support/EngineReset.h"

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace BenchSupport {

/// The visible-size-independent part of a launch: resources, a writable folder, a fixed clock and language.
class HeadlessGame {
public:
    explicit HeadlessGame(long clockMicroseconds = 123456, bool keepFolder = false) : m_keepFolder(keepFolder)
    {
        m_folder = std::filesystem::temp_directory_path() / ("pondlight-bench-" + std::to_string(::getpid()));
        if (!keepFolder)
            std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        engine::setLogSink([](engine::LogLevel, const std::string&) {}, engine::LogLevel::Error);
        Configure(clockMicroseconds);
    }

    ~HeadlessGame()
    {
        Shutdown();
        engine::resetLogSink();
        if (!m_keepFolder) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }

    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// Creates the application object and runs its launch (the scene enters at the first frame).
    bool Launch()
    {
        m_app = std::make_unique<Bramblewick::AppDelegate>();
        return m_app->launch();
    }

    bool Frame(float dt = engine::kFrameTime) { return m_app && m_app->stepFrame(dt); }

    /// Destroys the application and resets the engine's singletons, so that another game can launch.
    void Shutdown()
    {
        if (!m_app)
            return;
        m_app.reset();
        testsupport::ResetEngine();
    }

    /// Configures the engine again after a shut-down.
    void Configure(long clockMicroseconds)
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoots({std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR});
        files->setWritablePath(m_folder.string() + "/");
        engine::Device* device = engine::Device::getInstance();
        device->setClock(std::make_unique<engine::ManualClock>(1767225600L, clockMicroseconds));
        device->setLanguageText("en");
        engine::SimpleAudioEngine::getInstance()->setBackend(nullptr); // silent, as headless play
        engine::GLView* view = engine::GLView::create("Pondlight");
        view->setFrameSize(720.0f, 1280.0f);
        engine::Director::getInstance()->setOpenGLView(view);
    }

    static Bramblewick::SceneMainMenu* Scene()
    {
        return dynamic_cast<Bramblewick::SceneMainMenu*>(engine::Director::getInstance()->getRunningScene());
    }

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    bool m_keepFolder;
    std::unique_ptr<Bramblewick::AppDelegate> m_app;
};

} // namespace BenchSupport
