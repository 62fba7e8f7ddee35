#pragma once

namespace Bramblewick {

/// The timing of the companion's throws during a run: the throw and phase timers, the throw interval, the run's
/// difficulty offset, the crazy phase's fire-ball streak and a love book asked for by the love status bar. It draws
/// nothing itself: the phases hand it their drawn values.
class ThrowDirector {
public:
    /// A phase begins: the throw timer restarts, the phase lasts `duration` seconds.
    void EnterPhase(float duration);
    /// Counts `dt` towards the next throw against `interval` tenths of a second, or against the fixed first-throw
    /// delay while it is armed and the phase `delaysFirstThrow`. True when a throw is due (the timer restarts).
    bool CountToThrow(float dt, float interval, bool delaysFirstThrow);
    /// Counts the phase down; true once it is over.
    bool CountDownPhase(float dt);

    /// The most fire balls in a row a pair's first item may be in a phase that caps the streak.
    static constexpr int kLongestFireStreak = 2;

    void ArmFirstThrowDelay() { m_firstSpawnPending = true; }
    void ResetFireStreak() { m_consecutiveFireCount = 0; }
    /// The kind a pair's first item keeps: a third fire ball in a row becomes a ring and the streak restarts.
    int CapFireStreak(int kind);
    /// The kind actually thrown for a requested one: a pending love book replaces it, once.
    int TakeItemKind(int requested);

    float getSpawnTimer() const { return m_spawnTimer; }
    float getPhaseTimer() const { return m_phaseTimer; }
    float getSpawnInterval() const { return m_spawnInterval; }
    float getDifficultyOffset() const { return m_difficultyOffset; }
    void setDifficultyOffset(float offset) { m_difficultyOffset = offset; }
    int getConsecutiveFireCount() const { return m_consecutiveFireCount; }
    bool getFirstSpawnPending() const { return m_firstSpawnPending; }
    int getLoveBookPending() const { return m_loveBookPending; }
    void setLoveBookPending(int pending) { m_loveBookPending = pending; }

private:
    static constexpr float kFirstThrowDelay = 0.6f;        ///< seconds
    static constexpr float kSecondsPerIntervalUnit = 0.1f; ///< the interval is in tenths of a second

    float m_spawnTimer = 0.0f;
    float m_phaseTimer = 0.0f;
    float m_spawnInterval = 0.0f; ///< tenths of a second, redrawn every frame
    int m_consecutiveFireCount = 0;
    bool m_firstSpawnPending = false;
    float m_difficultyOffset = 0.0f; ///< kept across runs, set when a run starts at its first phase
    int m_loveBookPending = 0;
};

} // namespace Bramblewick
