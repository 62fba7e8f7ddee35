#pragma once

#include <string>
#include <vector>

#include "GameLogic/SaveGameLogic/ProfileNotice.h"

/// The lines the game tells the player about the profile file while this object lives.
class ToldLines {
public:
    ToldLines()
    {
        Bramblewick::SetProfileNoticeListener([this](const std::string& line) { m_lines.push_back(line); });
    }
    ~ToldLines() { Bramblewick::SetProfileNoticeListener({}); }
    ToldLines(const ToldLines&) = delete;
    ToldLines& operator=(const ToldLines&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};
