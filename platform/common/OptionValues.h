#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// The checks of the option values that every front-end takes (the command line, the page's address); each
/// returns the one-line reason a value is refused, or an empty text when it is good.

/// The screens the layout is made for: from a small phone to a large tablet, either way up.
inline constexpr unsigned long kSmallestScreenWidth = 320;
inline constexpr unsigned long kSmallestScreenHeight = 480;
inline constexpr unsigned long kLargestScreenSide = 4096;
/// The clock counts microseconds in 64 bits from 2026: larger seeds would overflow it.
inline constexpr std::uint64_t kLargestSeed = 9000000000000000000ULL;

/// "720x1280" -> 720, 1280, within the screens the layout supports.
std::string ParseScreenSize(const std::string& text, int& width, int& height);
/// The digits of a whole number up to `largest`, nothing else (no sign, no spaces).
std::string ParseWholeNumber(const std::string& text, std::uint64_t& value, std::uint64_t largest = UINT64_MAX);
/// A finite number from `lowest` to `highest` ("nan" and "inf" are no numbers a range can hold).
std::string ParseNumberIn(const std::string& text, double lowest, double highest, double& value);

} // namespace platform
