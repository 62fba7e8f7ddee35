#pragma once

// The bot playing the game as a program of its own, for the tests that stop it, read its lines or start a
// second game beside it.

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace BotTest {

/// The score of one of the bot's run lines ("run 3: score 318, ..."); nothing for its other lines.
std::optional<int> RunScore(const std::string& line);

/// The next line the program printed, without its end; false once it prints no more.
bool ReadLine(int from, std::string& line);

/// `program` playing the bot for a long while (until a signal), headless, with its profile in `folder`; its
/// standard output comes out of `output`, through a small pipe that fills after a few runs while nobody reads.
pid_t StartBot(const char* program, const std::filesystem::path& folder, int& output);

} // namespace BotTest
