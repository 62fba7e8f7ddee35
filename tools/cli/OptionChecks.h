#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>

namespace PondlightCli {

// The checks of option values, each refusing in the same words as the page's address does ("expected a whole
// number up to 10, got 'x'"). They carry no name of their own, so that the help page shows the value's name alone.

/// The digits of a whole number from `lowest` to `largest`, nothing else (no sign, no spaces).
CLI::Validator WholeNumber(std::uint64_t lowest = 0, std::uint64_t largest = UINT64_MAX);
/// A finite number from `lowest` to `highest`; "nan" and "inf" are no numbers a range can hold.
CLI::Validator FiniteRange(double lowest, double highest);
/// Refuses "": an empty name, language or script is a slip, not a choice.
CLI::Validator NotEmpty();
/// A folder that exists.
CLI::Validator ExistingFolder();
/// A file that exists.
CLI::Validator ExistingFile();

} // namespace PondlightCli
