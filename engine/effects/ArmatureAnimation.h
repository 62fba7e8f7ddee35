#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {

class Armature;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

/// Plays an armature's animations: shows their frames one after another with the frame time of the
/// description, looping or stopping on the last frame. Advanced by the armature's scheduled update.
class ArmatureAnimation : public Ref {
public:
    using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string&)>;

    explicit ArmatureAnimation(Armature* armature) : m_armature(armature) {}

    /// Plays the animation of this index from its first frame. `loop` -1 keeps the description's looping,
    /// 0 plays once, 1 loops. `durationTo` (blending) is accepted and ignored. An unknown index logs a line.
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    /// Plays the animation of this name (see playWithIndex).
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    /// Stops on the current frame.
    void stop();
    void pause();
    void resume();

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPause() const { return m_paused; }
    /// Whether a non-looping animation has reached its end.
    bool isComplete() const { return m_complete; }
    const std::string& getCurrentMovementID() const { return m_movementName; }
    int getCurrentMovementIndex() const { return m_movementIndex; }
    int getCurrentFrameIndex() const { return m_frameIndex; }
    int getMovementCount() const;

    void setSpeedScale(float speedScale) { m_speedScale = speedScale; }
    float getSpeedScale() const { return m_speedScale; }
    void setMovementEventCallFunc(MovementEventCallback callback) { m_movementCallback = std::move(callback); }

    /// Advances the current animation by a frame time.
    void update(float dt);

private:
    void startMovement(int index, int loop);
    void emit(MovementEventType type);

    Armature* m_armature; // owner, not retained
    std::string m_movementName;
    int m_movementIndex{-1};
    int m_frameIndex{0};
    // The playing movement's timing, kept here: an armature's description does not change while it lives.
    double m_frameDuration{0.0};
    int m_frameCount{0};
    double m_frameEndsBefore{0.0}; // elapsed time below which the frame shown stays
    double m_elapsed{0.0};
    bool m_loop{false};
    bool m_playing{false};
    bool m_paused{false};
    bool m_complete{false};
    float m_speedScale{1.0f};
    unsigned m_playCount{0}; // tells a callback's new play from the one that fired it
    MovementEventCallback m_movementCallback;
};

} // namespace engine
