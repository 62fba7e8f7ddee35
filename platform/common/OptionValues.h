#pragma once

#include <cstdint>
#include <string>

/// The checks of the option values that every front-end takes (the command line, the page's address); each
/// returns the one-line reason a value is refused, or an empty text when it is good.

/// "720x1280" -> 720, 1280; both must be positive.
std::string ParseScreenSize(const std::string& text, int& width, int& height);
/// The digits of a whole number that fits 64 bits, nothing else (no sign, no spaces).
std::string ParseWholeNumber(const std::string& text, std::uint64_t& value);
/// A decimal number from `lowest` to `highest`.
std::string ParseNumberIn(const std::string& text, double lowest, double highest, double& value);
