/*
 * Keeps the timers and flags that decide when an item is thrown, when a phase ends and which kind
 * goes out. EnterPhase starts both timers, and the two count methods then advance them by the
 * frame time.
 */
#include "Scene/ThrowDirector.h"

#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"

namespace Bramblewick {

void ThrowDirector::EnterPhase(float duration)
{
    m_spawnTimer = 0.0f;
    m_phaseTimer = duration;
}

bool ThrowDirector::CountToThrow(float dt, float interval, bool delaysFirstThrow)
{
    m_spawnInterval = interval;
    m_spawnTimer += dt;
    const bool delayed = delaysFirstThrow && m_firstSpawnPending;
    if (m_spawnTimer <= (delayed ? kFirstThrowDelay : m_spawnInterval * kSecondsPerIntervalUnit)) {
        return false;
    }
    if (delaysFirstThrow) {
        m_firstSpawnPending = false;
    }
    // Restarts from zero, so time beyond the interval is not carried over.
    m_spawnTimer = 0.0f;
    return true;
}

bool ThrowDirector::CountDownPhase(float dt)
{
    m_phaseTimer -= dt;
    return m_phaseTimer < 0.0f;
}

int ThrowDirector::CapFireStreak(int kind)
{
    m_consecutiveFireCount = kind == DROP_ITEM_TYPE_FIREBALL ? m_consecutiveFireCount + 1 : 0;
    // If the limit were 2, the third fireball in a row would become a ring and the count would
    // restart.
    if (m_consecutiveFireCount > kLongestFireStreak) {
        m_consecutiveFireCount = 0;
        return DROP_ITEM_TYPE_RING;
    }
    return kind;
}

int ThrowDirector::TakeItemKind(int requested)
{
    if (!m_loveBookPending) {
        return requested;
    }
    m_loveBookPending = 0;
    return DROP_ITEM_TYPE_LOVEBOOK;
}

} // namespace Bramblewick
