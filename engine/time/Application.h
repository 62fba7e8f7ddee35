#pragma once

namespace engine {

/// Base of the application object. The platform (desktop front-end, headless runner,
/// test) creates the one instance, calls launch(), then drives frames with stepFrame(dt)
/// and forwards background / foreground changes.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    /// Sets the drawing-surface attributes (GLView::setGLContextAttrs).
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// initGLContextAttrs(), then applicationDidFinishLaunching(); returns its answer.
    bool launch();
    /// One frame of dt seconds; false once the director has ended.
    bool stepFrame(float dt);
    /// Runs up to `frames` frames of dt; returns how many ran.
    int runFrames(int frames, float dt);
    void enterBackground() { applicationDidEnterBackground(); }
    void enterForeground() { applicationWillEnterForeground(); }

private:
    static Application* s_instance;
};

} // namespace engine
