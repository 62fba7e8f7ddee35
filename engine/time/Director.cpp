/*
 * Drives the game frame by frame and owns the switch between scenes. replaceScene only records the
 * next scene; mainLoop makes the switch at the start of a frame, then runs the scheduler and the
 * actions and drains the autorelease pool. end() tears everything down through purge(), at once
 * or, when a frame or an input dispatch is in progress, later by way of m_purgePending.
 */
#include "engine/time/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/time/Scheduler.h"

#include <utility>

namespace engine {

Director* Director::getInstance()
{
    // Never deleted: nodes may outlive any point where it could be.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(new Scheduler()), m_actionManager(new ActionManager()), m_eventDispatcher(new EventDispatcher())
{}

void Director::runWithScene(Scene* scene)
{
    ENGINE_ASSERT(scene != nullptr, "the scene must not be null");
    ENGINE_ASSERT(m_runningScene == nullptr && m_nextScene == nullptr, "a scene is already running");
    if (!scene || m_runningScene || m_nextScene)
        return;
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    ENGINE_ASSERT(scene != nullptr, "the scene must not be null");
    if (!scene || m_ended)
        return;
    if (scene == m_nextScene)
        return;
    // A second call before the next frame overwrites the first, so the scene named last is the one
    // that enters.
    m_nextScene = scene;
}

void Director::setNextScene()
{
    RefPtr<Scene> next = std::move(m_nextScene);
    // Replacing the running scene by itself does nothing: it neither exits nor enters again.
    if (next == m_runningScene)
        return;
    // The new scene is already the running one while the old one exits, so getRunningScene() in an
    // exit callback returns the incoming scene.
    RefPtr<Scene> old = std::exchange(m_runningScene, std::move(next));
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old = nullptr; // gone before the next scene enters
    }
    if (m_runningScene) {
        m_runningScene->onEnter();
        m_runningScene->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(float dt)
{
    // Picks up an end() made during an input dispatch outside a frame; this call then only purges
    // and runs no frame.
    if (m_purgePending && !m_eventDispatcher->isDispatching()) {
        purge();
        return;
    }
    if (m_ended || !m_animating)
        return;
    m_inFrame = true;
    // A negative frame time counts as 0, so the clock is never moved backwards.
    m_deltaTime = dt < 0.0f ? 0.0f : dt;
    ++m_totalFrames;
    Device::getInstance()->getClock()->advance(m_deltaTime);

    // Done before the updates, so the new scene gets them in the frame it enters, and outside the
    // pause test, so a paused director still switches scenes.
    if (m_nextScene)
        setNextScene();
    if (!m_paused) {
        m_scheduler->update(m_deltaTime);
        m_actionManager->update(m_deltaTime);
    }
    // Drained while m_inFrame is still set: an end() called from a destructor here is put off to
    // the check below.
    AutoreleasePool::getInstance()->clear();
    m_inFrame = false;

    if (m_purgePending)
        purge();
}

void Director::setAnimationInterval(double interval)
{
    if (interval > 0.0)
        m_animationInterval = interval;
}

void Director::stopAnimation()
{
    m_animating = false;
}

void Director::startAnimation()
{
    m_animating = true;
}

void Director::end()
{
    // Once purged, further calls do nothing; while a purge is pending, another call may carry it
    // out.
    if (m_ended && !m_purgePending)
        return;
    m_ended = true;
    // Inside a frame or an input callback the scene may be on the stack: purge when it is not.
    if (m_inFrame || m_eventDispatcher->isDispatching())
        m_purgePending = true;
    else
        purge();
}

void Director::purge()
{
    // Both flags are set before the scene's callbacks run, so an end() or replaceScene() made from
    // them returns without effect.
    m_purgePending = false;
    m_ended = true;
    if (m_runningScene) {
        m_runningScene->onExitTransitionDidStart();
        m_runningScene->onExit();
        m_runningScene->cleanup();
    }
    m_runningScene = nullptr;
    m_nextScene = nullptr;
    // Objects still pending release go now, then whatever they scheduled is dropped.
    AutoreleasePool::getInstance()->clear();
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_eventDispatcher->removeAllEventListeners();
    AutoreleasePool::getInstance()->clear();
    m_glView = nullptr;
}

void Director::reset()
{
    // Comes first because purge() sets m_ended, which is cleared again below. The scheduler,
    // action manager and dispatcher objects are emptied, not replaced.
    purge();
    m_animationInterval = kFrameInterval;
    m_deltaTime = 0.0f;
    m_totalFrames = 0;
    m_animating = true;
    m_paused = false;
    m_ended = false;
    m_inFrame = false;
    m_scheduler->setTimeScale(1.0f);
}

void Director::detachRenderer()
{
    ENGINE_ASSERT(m_renderers > 0, "no renderer is attached");
    if (m_renderers > 0)
        --m_renderers;
}

void Director::setOpenGLView(GLView* view)
{
    m_glView = view;
}

Size Director::getWinSize() const
{
    return m_glView ? m_glView->getDesignResolutionSize() : Size{};
}

Size Director::getVisibleSize() const
{
    return m_glView ? m_glView->getVisibleSize() : Size{};
}

Vec2 Director::getVisibleOrigin() const
{
    return m_glView ? m_glView->getVisibleOrigin() : Vec2{};
}

Rect Director::getSafeAreaRect() const
{
    return Rect{getVisibleOrigin(), getVisibleSize()};
}

} // namespace engine
