#pragma once

#include "engine/core/Vec2.h"

namespace PondlightBot {

/// The bot's fingers on the screen. Every touch goes through the view's input entry, as a device's would:
/// one finger per half of the screen for holding, and one for pressing buttons.
class Fingers {
public:
    /// Puts the finger of a half (0 left, 1 right) down at `point`, or lifts it.
    void SetHold(int half, bool down, const engine::Vec2& point);
    bool IsHolding(int half) const { return m_holding[half]; }
    /// Lifts every finger.
    void LiftAll();

    /// Presses a point: the finger goes down now and comes up at the next `FinishTap`.
    void StartTap(const engine::Vec2& point);
    /// Lifts a pressing finger that is down; true if one was.
    bool FinishTap();
    bool IsTapping() const { return m_tapping; }

private:
    static constexpr int kHoldId[2] = {1, 2};
    static constexpr int kTapId = 9;

    bool m_holding[2] = {false, false};
    engine::Vec2 m_holdPoint[2];
    bool m_tapping = false;
    engine::Vec2 m_tapPoint;
};

} // namespace PondlightBot
