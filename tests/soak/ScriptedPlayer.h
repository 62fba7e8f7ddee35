#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Vec2.h"

namespace PondlightBot {
class AutoPlayer;
}

namespace Reliability {

class HeadlessGame;

/// A restless player for long sessions: the project's auto-player plays the runs and works through the pages
/// it knows; on top of that this one pauses now and then, and between runs often taps any button on screen at
/// random — the shop and its costumes, the love book, the wheel, whatever is shown — presses the back key and
/// sends the game to the background and back. It never confirms leaving the game. Its randomness is engines of
/// its own, so the game's draws stay the game's.
class ScriptedPlayer {
public:
    /// `skill` from 0 (a beginner) to 1 (a sharp player), for the auto-player.
    ScriptedPlayer(std::uint32_t seed, double skill);
    ~ScriptedPlayer();

    /// Forgets the fingers and screens of the last game: a new one was launched.
    void newGame();

    /// Acts on this frame's screen, then steps one frame.
    void playFrame(HeadlessGame& game);

    /// The overlays and the buttons on screen, for a failure message.
    std::string describeScreen(HeadlessGame& game) const;

    /// Runs ended so far (the scene entered its end phase).
    int runsEnded() const { return m_runsEnded; }
    /// How often each overlay was seen opening, by its class name.
    const std::map<std::string, int>& overlaysOpened() const { return m_overlaysOpened; }
    int costumeChanges() const { return m_costumeChanges; }
    int trips() const { return m_trips; }
    /// Trips to the background that lasted until the next day.
    int days() const { return m_days; }

private:
    void pauseNowAndThen(HeadlessGame& game);
    void useScreen(HeadlessGame& game);
    void noteOverlays(HeadlessGame& game);
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }

    std::mt19937 m_random;
    double m_skill;
    std::unique_ptr<PondlightBot::AutoPlayer> m_bot;
    bool m_botHasTheFingers = false;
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
