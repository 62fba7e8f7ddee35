#pragma once

#include <string>
#include <vector>

namespace PondlightSim {

/// One series of a bar chart: a value per category, optionally with a ± error bar.
struct BarSeries {
    std::string name;
    std::string colour; ///< CSS colour
    std::vector<double> values;
    std::vector<double> errors; ///< empty, or one per value
};

/// A grouped bar chart as an inline SVG element (no scripts, no outside references).
struct BarChart {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::vector<std::string> categories;
    std::vector<BarSeries> series;
    bool percent = false; ///< values are shares 0..1, shown as percentages
    int width = 640;
    int height = 320;

    std::string ToSvg() const;
};

/// Text made safe for XML and HTML.
std::string Escape(const std::string& text);

} // namespace PondlightSim
