/*
 * Draws a grouped bar chart as a standalone SVG string and provides the escaping used for text in
 * markup. ToSvg first finds the largest value with its error, derives a round grid step and the
 * top of the axis from it, and then maps every height through one function, so grid, bars and
 * error lines agree. Elements are appended from back to front: grid, bars, baseline, legend.
 */
#include "sim/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace PondlightSim {

// Works through the input once, so the ampersands it adds are not escaped again. Single quotes
// pass unchanged, so attributes holding this text need double quotes.
std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace {

// Local to this file. Including ReportHtml.h here would make calls ambiguous, because it declares
// a function with the same signature.
std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

/// A round step for about five grid lines up to `top`.
double NiceStep(double top)
{
    // Keeps zero out of the logarithm; a chart with nothing but zeros gets a step of 1.
    if (top <= 0)
        return 1;
    const double raw = top / 5.0;
    // The power of ten at or below `raw`. For a top of 42, raw is 8.4 and the magnitude 1, and the
    // first factor that is large enough is 10, so the grid lines are 10 apart.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (raw <= factor * magnitude)
            return factor * magnitude;
    }
    return 10 * magnitude;
}

} // namespace

std::string BarChart::ToSvg() const
{
    const bool legend = series.size() > 1;
    // A legend needs its own line under the title, so the plot then starts 16 units lower.
    const double left = 64, right = 16, top = legend ? 56 : 40, bottom = 64;
    const double plotWidth = width - left - right;
    const double plotHeight = height - top - bottom;
    // Starting from 0 keeps the axis based at zero. Errors are added so that their upper ends fit
    // into the plot; a series may have fewer errors than values.
    double maxValue = 0;
    for (const BarSeries& s : series) {
        for (std::size_t i = 0; i < s.values.size(); ++i)
            maxValue = std::max(maxValue, s.values[i] + (i < s.errors.size() ? s.errors[i] : 0.0));
    }
    const double step = NiceStep(maxValue);
    // Rounds up to a whole number of steps: 42 with a step of 10 gives 50. The max keeps the axis
    // from having zero height, by which `y` would divide.
    const double axisTop = std::max(step, std::ceil(maxValue / step) * step);
    // SVG counts y downwards, so 0 maps to the bottom of the plot and axisTop to its top.
    auto y = [&](double value) { return top + plotHeight * (1.0 - value / axisTop); };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                      std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "\" role=\"img\" font-family=\"sans-serif\" font-size=\"12\">";
    svg += "<title>" + Escape(title) + "</title>";
    svg += "<text x=\"" + Format("%.0f", left) + "\" y=\"22\" font-size=\"15\" font-weight=\"bold\">" + Escape(title) +
           "</text>";
    // Grid and y axis.
    for (double value = 0; value <= axisTop + step * 0.01; value += step) {
        // The loop's bound has a hundredth of a step to spare, so rounding in the repeated
        // addition does not lose the top line.
        const std::string yy = Format("%.1f", y(value));
        svg += "<line x1=\"" + Format("%.0f", left) + "\" x2=\"" + Format("%.0f", left + plotWidth) + "\" y1=\"" + yy +
               "\" y2=\"" + yy + "\" stroke=\"#ddd\"/>";
        const std::string label = percent ? Format("%.0f%%", value * 100) : Format(step < 1 ? "%.2g" : "%.0f", value);
        svg += "<text x=\"" + Format("%.0f", left - 6) + "\" y=\"" + Format("%.1f", y(value) + 4) +
               "\" text-anchor=\"end\" fill=\"#555\">" + label + "</text>";
    }
    svg += "<text transform=\"translate(14," + Format("%.0f", top + plotHeight / 2) +
           ") rotate(-90)\" text-anchor=\"middle\" fill=\"#333\">" + Escape(yLabel) + "</text>";
    svg += "<text x=\"" + Format("%.0f", left + plotWidth / 2) + "\" y=\"" + std::to_string(height - 8) +
           "\" text-anchor=\"middle\" fill=\"#333\">" + Escape(xLabel) + "</text>";

    // Bars.
    const std::size_t groups = categories.size();
    const double groupWidth = groups ? plotWidth / static_cast<double>(groups) : plotWidth;
    // The bars share 80% of the group, which leaves a tenth free on either side: in a group 100
    // wide, two series get 40 each.
    const double barWidth = series.empty() ? 0 : groupWidth * 0.8 / static_cast<double>(series.size());
    const bool thinLabels = groups > 16;
    for (std::size_t g = 0; g < groups; ++g) {
        const double groupLeft = left + groupWidth * static_cast<double>(g) + groupWidth * 0.1;
        for (std::size_t s = 0; s < series.size(); ++s) {
            // A series may be shorter than the categories; the missing bars leave a gap.
            if (g >= series[s].values.size())
                continue;
            const double value = series[s].values[g];
            const double x = groupLeft + barWidth * static_cast<double>(s);
            const std::string tip = categories[g] + " " + series[s].name + ": " +
                                    (percent ? Format("%.1f%%", value * 100) : Format("%.4g", value));
            // Bars are drawn one unit narrower than their slot to separate them, but never thinner
            // than 1, so crowded charts still show them.
            svg += "<rect x=\"" + Format("%.1f", x) + "\" y=\"" + Format("%.1f", y(value)) + "\" width=\"" +
                   Format("%.1f", std::max(1.0, barWidth - 1)) + "\" height=\"" +
                   Format("%.1f", top + plotHeight - y(value)) + "\" fill=\"" + series[s].colour + "\"><title>" +
                   Escape(tip) + "</title></rect>";
            if (g < series[s].errors.size() && series[s].errors[g] > 0) {
                const double cx = x + barWidth / 2;
                // The lower end stops at zero, so the line does not run below the baseline.
                const double lo = std::max(0.0, value - series[s].errors[g]);
                const double hi = value + series[s].errors[g];
                svg += "<line x1=\"" + Format("%.1f", cx) + "\" x2=\"" + Format("%.1f", cx) + "\" y1=\"" +
                       Format("%.1f", y(lo)) + "\" y2=\"" + Format("%.1f", y(hi)) +
                       "\" stroke=\"#222\" stroke-width=\"1.2\"/>";
            }
        }
        // Above 16 groups only every nth label is written: 40 groups give (40 + 15) / 16 = 3, so
        // every third one, which is 14 labels.
        if (!thinLabels || g % ((groups + 15) / 16) == 0) {
            svg += "<text x=\"" + Format("%.1f", left + groupWidth * (static_cast<double>(g) + 0.5)) + "\" y=\"" +
                   Format("%.0f", top + plotHeight + 16) + "\" text-anchor=\"middle\" fill=\"#333\">" +
                   Escape(categories[g]) + "</text>";
        }
    }
    // Drawn after the bars, so that they do not cover the baseline.
    svg += "<line x1=\"" + Format("%.0f", left) + "\" x2=\"" + Format("%.0f", left + plotWidth) + "\" y1=\"" +
           Format("%.1f", top + plotHeight) + "\" y2=\"" + Format("%.1f", top + plotHeight) + "\" stroke=\"#333\"/>";
    // Legend.
    if (legend) {
        // On its own line under the title, right-aligned, so that long titles stay readable.
        double x = left + plotWidth;
        // Runs from the last series to the first while x moves left, so the legend reads in series
        // order. The decrement inside the condition lets the unsigned index stop after 0.
        for (std::size_t s = series.size(); s-- > 0;) {
            // The text width is estimated at 7 units for each byte of the name: "median" takes 14
            // + 42 + 12 = 68.
            x -= 14 + 7.0 * static_cast<double>(series[s].name.size()) + 12;
            svg += "<rect x=\"" + Format("%.0f", x) + "\" y=\"31\" width=\"12\" height=\"12\" fill=\"" +
                   series[s].colour + "\"/><text x=\"" + Format("%.0f", x + 16) + "\" y=\"41\">" +
                   Escape(series[s].name) + "</text>";
        }
    }
    svg += "</svg>";
    return svg;
}

} // namespace PondlightSim
