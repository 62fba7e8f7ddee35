#pragma once

// The whole game, launched and shut down as the desktop front-end does it, without a window: the real engine,
// a manual clock, a recording audio back-end and a writable folder of the caller's. Input goes in through the
// view's touch and key dispatch and the application's background and foreground calls. Free of GoogleTest so
// that the fuzz targets can use it too.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/time/FrameTime.h"

namespace engine {
class Application;
class GLView;
class Scene;
} // namespace engine

namespace Reliability {

class HeadlessGame {
public:
    struct Options {
        std::string writableFolder;             ///< must exist; ends with '/' or not
        std::vector<std::string> resourceRoots; ///< empty: the project's own resources
        long clockSeconds = 1767225600;         ///< 2026-01-01 00:00:00 UTC
        long clockMicroseconds = 0;             ///< the game's random seed at scene entry
        float width = 720.0f;
        float height = 1280.0f;
    };

    /// Launches the game and steps the first frame, in which the scene enters.
    explicit HeadlessGame(const Options& options);
    /// Shuts the game down (the profile is saved) and resets the engine's singletons for the next game.
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// The project's resource folders, the source folder first.
    static std::vector<std::string> ProjectResourceRoots();

    bool launched() const { return m_launched; }
    void frame(float dt = engine::kFrameTime);
    void frames(int count, float dt = engine::kFrameTime);

    // Touches at screen points (origin bottom-left); any id, any point, on screen or off it.
    void touchDown(int id, const engine::Vec2& point);
    void touchMove(int id, const engine::Vec2& point);
    void touchUp(int id, const engine::Vec2& point);
    void touchCancel(int id, const engine::Vec2& point);
    void backKey();
    void enterBackground();
    void enterForeground();

    engine::Scene* runningScene() const;
    engine::GLView* view() const;
    float width() const { return m_width; }
    float height() const { return m_height; }

private:
    std::unique_ptr<engine::Application> m_app;
    bool m_launched = false;
    float m_width;
    float m_height;
};

} // namespace Reliability
