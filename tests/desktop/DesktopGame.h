#pragma once

// The real game in this process, driven like the desktop front-end drives it: a session launched from
// command-line options (temporary writable folder, fixed clock, English), SDL events pushed through the
// input router, frames of 1/60 s, and pictures drawn off-screen by the software renderer.

#include "GameSession.h"
#include "drawing/GamePainter.h"
#include "drawing/SurfaceCanvas.h"
#include "input/InputRouter.h"
#include "input/InputScript.h"
#include "process/CommandLine.h"
#include "runners/SdlSystem.h"

#include "support/EngineReset.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Bramblewick {
class SceneMainMenu;
}

namespace platform::desktop {

class DesktopGame : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The options a test may change before Launch().
    LaunchOptions& Options() { return m_options; }
    void Launch();

    /// Runs frames (the script acting first, then the window events) until `done` holds or `seconds` pass;
    /// false on time-out.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    void Run(float seconds);
    void UseScript(const std::string& text);
    void Push(const SDL_Event& event);

    Bramblewick::SceneMainMenu* Scene() const;
    GameSession& Session() { return *m_session; }
    InputRouter& Router() { return *m_router; }
    /// Draws the frame as it stands into the canvas.
    void Paint();
    SurfaceCanvas& Canvas() { return *m_canvas; }
    GamePainter& Painter() { return *m_painter; }
    ScreenFit Fit() const { return m_painter->FitToCanvas(); }
    const std::filesystem::path& Folder() const { return m_folder.path(); }

private:
    testsupport::TemporaryFolder m_folder{"desktop"};
    LaunchOptions m_options;
    std::unique_ptr<SdlSystem> m_sdl;
    std::unique_ptr<GameSession> m_session;
    std::unique_ptr<SurfaceCanvas> m_canvas;
    std::unique_ptr<GamePainter> m_painter;
    std::unique_ptr<InputRouter> m_router;
    std::optional<InputScript> m_script;
    float m_gameTime = 0.0f;
};

/// Colours equal within `tolerance` per channel.
bool Near(SDL_Color a, SDL_Color b, int tolerance = 2);

} // namespace platform::desktop
