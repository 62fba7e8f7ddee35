/*
 * Holds the rules between options as two tables and one function that walks them. CheckOptionPairs
 * asks its caller's predicate which options were given, not their values, and builds the refusal
 * from the first broken rule it meets. The whole of kNeeds comes before kClashes, so a missing
 * partner is reported ahead of a clash.
 */
#include "process/OptionPairs.h"

#include <vector>

namespace platform::desktop {

namespace {

/// `option` does something only when one of `oneOf` is given too.
struct Needs {
    const char* option;
    std::vector<const char*> oneOf;
    const char* why;
};

/// `option` and `other` cannot both be given.
struct Clash {
    const char* option;
    const char* other;
    const char* why;
};

// --screenshots and --every need each other. A series has no row asking for --at, since its end
// has a default.
const std::vector<Needs> kNeeds = {
    {"--skill", {"--bot"}, "it is how well the bot plays"},
    {"--runs", {"--bot"}, "it is how many runs the bot plays"},
    {"--seconds", {"--bot"}, "it is how long the bot plays"},
    {"--json", {"--bot"}, "it prints the bot's lines as JSON"},
    {"--screenshot", {"--at"}, "it is the moment of the picture"},
    {"--screenshots", {"--every"}, "it is the time between the pictures"},
    {"--every", {"--screenshots"}, "it spaces the pictures of a series"},
    {"--at", {"--screenshot", "--screenshots"}, "it is the moment of the picture or the end of the series"},
    {"--scale", {"--screenshot", "--screenshots"}, "it sizes the pictures"},
};

// A pair needs one row only, as the test is the same either way round; the order within a row sets
// which option the message names first.
const std::vector<Clash> kClashes = {
    {"--screenshot", "--screenshots", "one picture or a series"},
    {"--bot", "--script", "one player at a time"},
    {"--runs", "--seconds", "the bot stops after a number of runs or after a time"},
    {"--frames", "--bot", "the bot stops after --runs or --seconds"},
    {"--frames", "--screenshot", "--at says when the pictures end"},
    {"--frames", "--screenshots", "--at says when the pictures end"},
    {"--software", "--headless", "it is how the window draws"},
    {"--software", "--screenshot", "it is how the window draws; pictures always use the software renderer"},
    {"--software", "--screenshots", "it is how the window draws; pictures always use the software renderer"},
    {"--uncapped", "--headless", "only the window waits for the frame interval"},
    {"--uncapped", "--screenshot", "only the window waits for the frame interval"},
    {"--uncapped", "--screenshots", "only the window waits for the frame interval"},
};

} // namespace

std::string CheckOptionPairs(const OptionGiven& given)
{
    for (const Needs& rule : kNeeds) {
        if (!given(rule.option))
            continue;
        bool found = false;
        std::string others;
        // Collects the names along with the answer: --at alone is refused with "--at needs
        // --screenshot or --screenshots" and the reason.
        for (const char* other : rule.oneOf) {
            found = found || given(other);
            others += (others.empty() ? "" : " or ") + std::string(other);
        }
        if (!found)
            return std::string(rule.option) + " needs " + others + ": " + rule.why;
    }
    // --runs 3 --seconds 10 gets this far only with --bot; without it the loop above has already
    // refused --runs.
    for (const Clash& rule : kClashes)
        if (given(rule.option) && given(rule.other))
            return std::string(rule.option) + " cannot go with " + rule.other + ": " + rule.why;
    return {};
}

} // namespace platform::desktop
