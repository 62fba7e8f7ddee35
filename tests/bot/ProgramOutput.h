#pragma once

// Runs one of the project's programs with fixed arguments and returns what it printed on stdout.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace BotTest {

struct ProgramResult {
    std::string out;
    int status = -1;
};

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
    command += " 2>/dev/null";
    ProgramResult result;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.out.append(buffer.data(), got);
    result.status = ::pclose(pipe);
    return result;
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace BotTest
