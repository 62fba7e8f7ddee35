#pragma once

#include <string>
#include <vector>

namespace PondlightSim {

// The pieces both report pages are made of: their figures, colours and HTML.

inline constexpr const char* kBlue = "#3b6fb6";
inline constexpr const char* kOrange = "#e08a2c";
inline constexpr const char* kRed = "#c8453b";
inline constexpr const char* kGreen = "#4d9a5b";
inline constexpr const char* kGrey = "#9aa3ad";

/// One number in a printf format.
std::string Format(const char* format, double value);
/// The `q` quantile of `values` (0.5: the median), interpolated between neighbours; 0 for none.
double Quantile(std::vector<double> values, double q);

/// The page's head, styles and the opening of its body.
std::string PageHead();
/// A figure with its label, in a card of the row at the top of a page.
std::string Card(const std::string& label, const std::string& value);
/// A plot or a table in a panel of the grid.
std::string Panel(const std::string& content);
/// The problems of the runs, as a list; nothing when there were none.
std::string FailureList(const std::vector<std::string>& failures);

} // namespace PondlightSim
