#include "engine/effects/ArmatureAnimation.h"

#include "engine/core/Log.h"
#include "engine/effects/Armature.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// How far short of a frame's exact end the division is taken up again, relative.
constexpr double kFrameEndMargin = 1e-9;
} // namespace

int ArmatureAnimation::getMovementCount() const
{
    return static_cast<int>(m_armature->getArmatureData().movements.size());
}

void ArmatureAnimation::playWithIndex(int index, int /*durationTo*/, int loop)
{
    if (getMovementCount() == 0) {
        return; // an unknown armature, already reported when it was created
    }
    if (index < 0 || index >= getMovementCount()) {
        log("Armature \"%s\" has no animation %d", m_armature->getArmatureName().c_str(), index);
        return;
    }
    startMovement(index, loop);
}

void ArmatureAnimation::play(const std::string& name, int /*durationTo*/, int loop)
{
    if (getMovementCount() == 0) {
        return; // an unknown armature, already reported when it was created
    }
    const int index = m_armature->getArmatureData().indexOfMovement(name);
    if (index < 0) {
        log("Armature \"%s\" has no animation \"%s\"", m_armature->getArmatureName().c_str(), name.c_str());
        return;
    }
    startMovement(index, loop);
}

void ArmatureAnimation::startMovement(int index, int loop)
{
    const ArmatureMovementData& movement = m_armature->getArmatureData().movements[static_cast<std::size_t>(index)];
    ++m_playCount;
    m_movementIndex = index;
    m_movementName = movement.name;
    m_frameDuration = movement.frameDuration;
    m_frameCount = static_cast<int>(movement.frames.size());
    m_loop = loop < 0 ? movement.loop : loop > 0;
    m_frameIndex = 0;
    m_frameEndsBefore = 0.0;
    m_elapsed = 0.0;
    m_playing = true;
    m_paused = false;
    m_complete = false;
    m_armature->showFrame(index, 0);
    emit(MovementEventType::START);
}

void ArmatureAnimation::stop()
{
    m_playing = false;
    m_paused = false;
}

void ArmatureAnimation::pause()
{
    if (m_playing) {
        m_paused = true;
    }
}

void ArmatureAnimation::resume()
{
    m_paused = false;
}

void ArmatureAnimation::emit(MovementEventType type)
{
    if (!m_movementCallback) {
        return;
    }
    // The callback may drop the armature from the tree; keep it alive until the frame ends.
    m_armature->retain();
    m_armature->autorelease();
    const MovementEventCallback callback = m_movementCallback;
    callback(m_armature, type, m_movementName);
}

void ArmatureAnimation::update(float dt)
{
    // Time only runs forwards here: a zero or negative speed holds the frame.
    if (!m_playing || m_paused || m_movementIndex < 0 || !(dt > 0.0f) || !std::isfinite(dt) || !(m_speedScale > 0.0f)) {
        return;
    }
    const double frameDuration = m_frameDuration;
    const int frameCount = m_frameCount;
    const double total = frameDuration * frameCount;
    m_elapsed += static_cast<double>(dt) * m_speedScale;

    if (frameCount == 0 || total <= 0.0) {
        if (!m_loop) {
            m_playing = false;
            m_complete = true;
            emit(MovementEventType::COMPLETE);
        }
        return;
    }
    if (m_elapsed >= total) {
        if (!m_loop) {
            m_elapsed = total;
            m_playing = false;
            m_complete = true;
            m_frameIndex = frameCount - 1;
            m_armature->showFrame(m_movementIndex, m_frameIndex);
            emit(MovementEventType::COMPLETE);
            return;
        }
        const unsigned playCount = m_playCount;
        const double loops = std::floor(m_elapsed / total);
        m_elapsed -= loops * total;
        m_frameEndsBefore = 0.0; // time went back: the frame is worked out afresh
        emit(MovementEventType::LOOP_COMPLETE);
        if (playCount != m_playCount || !m_playing) {
            return; // the callback started another animation or stopped this one
        }
    }
    if (m_elapsed < m_frameEndsBefore) {
        return; // still inside the frame shown
    }
    const int frameIndex = std::min(frameCount - 1, static_cast<int>(std::floor(m_elapsed / frameDuration)));
    // Time only grows until the next loop, and the frame with it: below this bound the quotient above gives the
    // same frame again (the margin lies far beyond its rounding), so the division is skipped until then.
    m_frameEndsBefore = (frameIndex + 1) * frameDuration * (1.0 - kFrameEndMargin);
    if (frameIndex != m_frameIndex) {
        m_frameIndex = frameIndex;
        m_armature->showFrame(m_movementIndex, m_frameIndex);
    }
}

} // namespace engine
