/*
 * Derives the bot's limits from one level; each grows as the level falls.
 */
#include "bot/BotSkill.h"

#include <algorithm>
#include <cmath>

namespace PondlightBot {

BotSkill BotSkill::FromLevel(double level)
{
    BotSkill skill;
    skill.level = std::clamp(level, 0.0, 1.0);
    const double clumsiness = 1.0 - skill.level;
    // Squared, so middling levels stay close to the sharp end: level 0.5 gives 0.125 s, level 0
    // gives 0.35 s.
    skill.reactionDelay = 0.05 + 0.30 * clumsiness * clumsiness;
    skill.misjudgeChance = 0.006 + 0.15 * std::pow(clumsiness, 2.5);
    skill.lapsePerSecond = 0.30 * clumsiness * clumsiness;
    skill.lapseLength = 0.2 + 0.8 * clumsiness;
    skill.catchLead = 0.45 + 0.15 * clumsiness;
    skill.readingTime = 0.4 + 1.2 * clumsiness;
    return skill;
}

} // namespace PondlightBot
