#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "engine/Vec2.h"

namespace Reliability {

class HeadlessGame;

/// A restless player for long sessions: during a run it holds the half where the lowest item that is not a
/// fire ball will land (with a few mistakes); elsewhere it taps the buttons on screen at random — the play
/// buttons, the shop, the wheel, the love book, pause, costumes, whatever is shown — and now and then it
/// presses the back key or sends the game to the background and back. It never confirms leaving the game.
/// Its randomness is its own engine, so the game's draws stay the game's.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(std::uint32_t seed) : m_random(seed) {}

    /// Forgets the fingers and screens of the last game: a new one was launched.
    void newGame();

    /// Acts on this frame's screen, then steps one frame.
    void playFrame(HeadlessGame& game);

    /// Runs ended so far (the scene entered its end phase).
    int runsEnded() const { return m_runsEnded; }
    /// How often each overlay was seen opening, by its class name.
    const std::map<std::string, int>& overlaysOpened() const { return m_overlaysOpened; }
    int costumeChanges() const { return m_costumeChanges; }
    int trips() const { return m_trips; }
    /// Trips to the background that lasted until the next day.
    int days() const { return m_days; }

private:
    void playRun(HeadlessGame& game);
    void useScreen(HeadlessGame& game);
    void noteOverlays(HeadlessGame& game);
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }

    std::mt19937 m_random;
    int m_heldSide = 0; // -1 left, 1 right, 0 none
    bool m_wasEnded = false;
    int m_runsEnded = 0;
    int m_costumeChanges = 0;
    int m_trips = 0;
    int m_days = 0;
    int m_lastCostumes = -1;
    int m_idleFrames = 0;
    std::map<std::string, int> m_overlaysOpened;
    std::map<std::string, bool> m_overlayShown;
};

} // namespace Reliability
