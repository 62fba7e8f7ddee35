/*
 * Turns the text of option values into numbers with three independent parsers. Each one parses
 * into local variables, tests them, and writes the caller's variables only once everything has
 * passed, so a refused value leaves the earlier setting as it was.
 */
#include "OptionValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

// Stream formatting drops trailing zeros, so a bound of 1.0 reads "1" in a message, where
// std::to_string would give "1.000000".
std::string NumberText(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

std::string ParseScreenSize(const std::string& text, int& width, int& height)
{
    unsigned long w = 0, h = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "720x1280x" converts three fields instead of two. The
    // character check refuses signs and spaces, which %lu would accept.
    if (std::sscanf(text.c_str(), "%5lux%5lu%c", &w, &h, &rest) != 2 || w == 0 || h == 0 ||
        text.find_first_not_of("0123456789x") != std::string::npos)
        return "expected WIDTHxHEIGHT in pixels, such as 720x1280, got '" + text + "'";
    // Comparing the shorter and longer sides allows both orientations: 480x320 passes, while
    // 400x400 fails because its longer side is under 480.
    if (std::min(w, h) < kSmallestScreenWidth || std::max(w, h) < kSmallestScreenHeight)
        return text + " is smaller than the smallest screen the layout supports (" +
               std::to_string(kSmallestScreenWidth) + "x" + std::to_string(kSmallestScreenHeight) + ")";
    if (std::max(w, h) > kLargestScreenSide)
        return text + " is larger than the largest screen supported (" + std::to_string(kLargestScreenSide) +
               " pixels a side)";
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return {};
}

std::string ParseWholeNumber(const std::string& text, std::uint64_t& value, std::uint64_t largest)
{
    std::uint64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || parsed > largest)
        return "expected a whole number" +
               (largest == UINT64_MAX ? std::string(" such as 600") : " up to " + std::to_string(largest)) + ", got '" +
               text + "'";
    value = parsed;
    return {};
}

std::string ParseNumberIn(const std::string& text, double lowest, double highest, double& value)
{
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    // NaN compares false with both bounds, so only the isfinite test stops it.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(parsed) || parsed < lowest ||
        parsed > highest)
        return "expected a number from " + NumberText(lowest) + " to " + NumberText(highest) + ", got '" + text + "'";
    value = parsed;
    return {};
}

} // namespace platform
