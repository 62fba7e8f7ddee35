#pragma once

namespace PondlightBot {

/// How well the bot plays, from one number between 0 (a distracted beginner) and 1 (a sharp player).
struct BotSkill {
    double level = 1.0;
    /// Seconds between seeing something and the finger following.
    double reactionDelay = 0.05;
    /// Chance that an item is judged to fall on the wrong half.
    double misjudgeChance = 0.0;
    /// Chance, per second, of looking away for a moment.
    double lapsePerSecond = 0.0;
    /// How long such a moment lasts, at most, seconds.
    double lapseLength = 0.0;
    /// How long before an item arrives the bot starts holding its half, seconds.
    double catchLead = 0.45;
    /// Seconds a person needs to read a page before pressing one of its buttons.
    double readingTime = 0.6;

    /// The settings of a level, clamped to [0, 1].
    static BotSkill FromLevel(double level);
};

} // namespace PondlightBot
