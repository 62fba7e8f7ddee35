#pragma once

// The process's own memory figures from /proc/self/status, in KiB (0 where the system does not tell).

#include <fstream>
#include <string>

namespace BenchSupport {

inline long StatusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

/// Peak resident set size so far.
inline long PeakResidentKiB()
{
    return StatusKiB("VmHWM");
}
/// Resident set size now.
inline long ResidentKiB()
{
    return StatusKiB("VmRSS");
}

} // namespace BenchSupport
