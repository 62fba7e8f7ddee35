/*
 * Runs a command through the shell and collects its stdout from a pipe and its stderr from a
 * temporary file, read once the program has ended. Quoted keeps the shell from interpreting the
 * words of the command, and Lines cuts the captured text for the tests.
 */
#pragma once

// Runs one of the project's programs with fixed arguments and returns what it printed on stdout and on stderr.

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace BotTest {

struct ProgramResult {
    std::string out;
    std::string err;
    // The wait status from pclose, not the exit code: on Linux, exit code 3 arrives as 768, so use
    // WEXITSTATUS. It stays -1 if popen fails.
    int status = -1;
};

// A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
// opens them again: it's becomes 'it'\''s'.
inline std::string Quoted(const std::string& argument)
{
    std::string quoted = "'";
    for (char c : argument) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

inline ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string command = Quoted(program);
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    // popen carries only one stream, so stderr needs a file.
    char errors[] = "/tmp/pondlight-program-stderr-XXXXXX";
    const int errorFile = ::mkstemp(errors);
    if (errorFile >= 0)
        ::close(errorFile);
    command += errorFile >= 0 ? " 2>" + Quoted(errors) : " 2>/dev/null";
    ProgramResult result;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.out.append(buffer.data(), got);
    result.status = ::pclose(pipe);
    if (errorFile >= 0) {
        std::ifstream in(errors, std::ios::binary);
        result.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ::unlink(errors);
    }
    return result;
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Text after the last newline is dropped: "a\nb" gives only "a". Empty lines are kept.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace BotTest
