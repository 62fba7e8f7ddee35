#pragma once

#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/time/FrameTime.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

/// The one director: running scene, frame loop, view, scheduler, actions, events.
///
/// A frame, Director::mainLoop(dt), with dt injected by whoever drives the loop:
/// the pending scene switch; the scheduler (per-frame updates, then timers); the action
/// manager; the autorelease pool is drained. Nothing reads the wall clock. While
/// animation is stopped, mainLoop runs no frame at all. After end() the loop is over.
class Director {
public:
    static Director* getInstance();

    // --- scenes ---
    /// Makes the scene the first running scene; it enters at the next frame.
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the next frame, without a transition.
    void replaceScene(Scene* scene);
    /// The running scene (after the first frame), or null.
    Scene* getRunningScene() const { return m_runningScene; }

    // --- frame loop ---
    void mainLoop(float dt);
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return m_animationInterval; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    /// The frame time of the current (or last) frame.
    float getDeltaTime() const { return m_deltaTime; }
    unsigned int getTotalFrames() const { return m_totalFrames; }
    /// Pauses the scheduler-driven work too (actions, updates); rarely needed.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// Ends the application: the loop stops for good (isEnded() is true at once); the
    /// running scene leaves and is released and every schedule, action and listener is
    /// dropped. Called inside a frame or an input callback, that purge waits until the
    /// frame or the dispatch is over (the end of the frame, the next mainLoop or end() call).
    void end();
    bool isEnded() const { return m_ended; }
    /// A fresh director (for tests and for a new run in one process): purges like end(),
    /// then restores every setting (no view, 1/60 s, animating, not ended).
    void reset();

    // --- view ---
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_glView; }
    /// The design resolution size (the frame size without one; 0 x 0 without a view).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getSafeAreaRect() const;

    // --- drawing ---
    /// A renderer that draws the tree announces itself for as long as it lives (one attach, one detach each).
    /// With none attached the engine skips the work that only changes pictures (particles are neither emitted
    /// nor aged, frame animations swap no picture mid-way), never what the game can observe. Kept by reset():
    /// a renderer's life is its own.
    void attachRenderer() { ++m_renderers; }
    void detachRenderer();
    bool isRendererAttached() const { return m_renderers > 0; }

    // --- services ---
    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }

private:
    Director();
    ~Director() = delete;
    void setNextScene();
    void purge();

    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    RefPtr<GLView> m_glView;
    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    EventDispatcher* m_eventDispatcher = nullptr;
    double m_animationInterval = kFrameInterval;
    float m_deltaTime = 0.0f;
    unsigned int m_totalFrames = 0;
    bool m_animating = true;
    bool m_paused = false;
    bool m_ended = false;
    bool m_inFrame = false;
    bool m_purgePending = false;
    int m_renderers = 0;
};

/// A renderer's announcement to the director, for the lifetime of this object.
class RendererAttachment {
public:
    RendererAttachment() { Director::getInstance()->attachRenderer(); }
    ~RendererAttachment() { Director::getInstance()->detachRenderer(); }
    RendererAttachment(const RendererAttachment&) = delete;
    RendererAttachment& operator=(const RendererAttachment&) = delete;
};

} // namespace engine
