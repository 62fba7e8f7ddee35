/*
 * Turns wishes about fingers into touch events, remembering which are down and where, so that each
 * touch ends at the point where it began.
 */
#include "bot/Fingers.h"

#include "engine/device/GLView.h"
#include "engine/time/Director.h"

namespace PondlightBot {

namespace {
engine::GLView* View()
{
    return engine::Director::getInstance()->getOpenGLView();
}
} // namespace

void Fingers::SetHold(int half, bool down, const engine::Vec2& point)
{
    engine::GLView* view = View();
    // Asking for the same state every frame sends nothing; a new point for a finger already down
    // is ignored.
    if (!view || down == m_holding[half])
        return;
    if (down) {
        view->handleTouchBeganInPoints(kHoldId[half], point);
        m_holdPoint[half] = point;
    } else {
        view->handleTouchEndedInPoints(kHoldId[half], m_holdPoint[half]);
    }
    m_holding[half] = down;
}

void Fingers::LiftAll()
{
    SetHold(0, false, {});
    SetHold(1, false, {});
    FinishTap();
}

void Fingers::StartTap(const engine::Vec2& point)
{
    engine::GLView* view = View();
    if (!view || m_tapping)
        return;
    view->handleTouchBeganInPoints(kTapId, point);
    m_tapPoint = point;
    m_tapping = true;
}

bool Fingers::FinishTap()
{
    engine::GLView* view = View();
    // Without a view the tap stays pending, to be lifted by a later call.
    if (!m_tapping || !view)
        return false;
    view->handleTouchEndedInPoints(kTapId, m_tapPoint);
    m_tapping = false;
    return true;
}

} // namespace PondlightBot
