/*
 * Starts the game in a child process and reads its printed lines back through a pipe. StartBot
 * hands out the read end, which the caller closes, ReadLine takes one line off it, and RunScore
 * finds the score in that line.
 */
#include "BotProcess.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace BotTest {

std::optional<int> RunScore(const std::string& line)
{
    int run = 0, score = 0;
    if (std::sscanf(line.c_str(), "run %d: score %d", &run, &score) != 2)
        return std::nullopt;
    return score;
}

bool ReadLine(int from, std::string& line)
{
    line.clear();
    char c = 0;
    // One byte at a time, so nothing after the newline is taken from the next call.
    while (::read(from, &c, 1) == 1) {
        if (c == '\n')
            return true;
        line += c;
    }
    // A last line without a newline still counts.
    return !line.empty();
}

pid_t StartBot(const char* program, const std::filesystem::path& folder, int& output)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    ::fcntl(ends[0], F_SETPIPE_SZ, 4096);
    const pid_t game = ::fork();
    if (game == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[0]);
        std::freopen("/dev/null", "w", stderr);
        ::execl(program, program, "--headless", "--bot", "--seed", "6", "--seconds", "1000000", "--data-dir",
                folder.c_str(), "--language", "en", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    output = ends[0];
    return game;
}

} // namespace BotTest
