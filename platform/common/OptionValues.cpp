#include "OptionValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

std::string ParseScreenSize(const std::string& text, int& width, int& height)
{
    unsigned long w = 0, h = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5lux%5lu%c", &w, &h, &rest) != 2 || w == 0 || h == 0 ||
        text.find_first_not_of("0123456789x") != std::string::npos)
        return "expected WIDTHxHEIGHT in pixels, such as 720x1280, got '" + text + "'";
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return {};
}

std::string ParseWholeNumber(const std::string& text, std::uint64_t& value)
{
    std::uint64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return "expected a whole number such as 600, got '" + text + "'";
    value = parsed;
    return {};
}

std::string ParseNumberIn(const std::string& text, double lowest, double highest, double& value)
{
    char* end = nullptr;
    const double parsed = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
    char range[96];
    std::snprintf(range, sizeof range, "expected a number from %g to %g, got '", lowest, highest);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(parsed) || parsed < lowest ||
        parsed > highest || text.find_first_of(" \t\n") != std::string::npos)
        return range + text + "'";
    value = parsed;
    return {};
}
