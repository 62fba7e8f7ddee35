/*
 * Supplies the number formatting, the quantile and the HTML fragments from which report pages are
 * put together. PageHead leaves the body open, so its caller has to append the closing tags. Card
 * and FailureList escape the text they receive, whereas Panel inserts its content as it stands,
 * because that is markup such as an SVG plot.
 */
#include "sim/ReportHtml.h"

#include "sim/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace PondlightSim {

std::string Format(const char* format, double value)
{
    // The buffer holds 63 characters and the terminator; snprintf cuts a longer result there.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

double Quantile(std::vector<double> values, double q)
{
    // For an empty vector size() - 1 would wrap around to a huge index.
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // A fractional index: four values and q = 0.5 give 1.5, so the result lies halfway between
    // values[1] and values[2].
    const double position = q * static_cast<double>(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(position));
    // At q = 1 `below` is already the last index, and the clamp keeps `above` inside the vector.
    const std::size_t above = std::min(values.size() - 1, below + 1);
    return values[below] + (values[above] - values[below]) * (position - static_cast<double>(below));
}

std::string PageHead()
{
    return R"(<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Pondlight balance report</title>
<style>body{font-family:sans-serif;margin:24px auto;max-width:1360px;color:#222;background:#fafafa}
h1{margin-bottom:4px}.sub{color:#666;margin-bottom:18px}.cards{display:flex;flex-wrap:wrap;gap:12px;margin:12px 0 20px}
.card{background:#fff;border:1px solid #ddd;border-radius:8px;padding:10px 16px;min-width:120px}
.value{font-size:24px;font-weight:bold}.label{color:#666;font-size:13px}
.grid{display:flex;flex-wrap:wrap;gap:16px}.panel{background:#fff;border:1px solid #ddd;border-radius:8px;padding:8px}
.note{color:#555;font-size:13px;max-width:640px;margin:4px 8px}table{border-collapse:collapse;background:#fff;margin-top:8px}
td,th{border:1px solid #ddd;padding:4px 10px;text-align:right}th{background:#f0f0f0}.off{color:#c8453b;font-weight:bold}
.fail{color:#c8453b}</style></head><body>)";
}

std::string Card(const std::string& label, const std::string& value)
{
    return "<div class=\"card\"><div class=\"value\">" + Escape(value) + "</div><div class=\"label\">" + Escape(label) +
           "</div></div>";
}

std::string Panel(const std::string& content)
{
    return "<div class=\"panel\">" + content + "</div>";
}

std::string FailureList(const std::vector<std::string>& failures)
{
    if (failures.empty())
        return {};
    std::string html = "<div class=\"fail\"><b>Problems:</b><ul>";
    for (const std::string& failure : failures)
        html += "<li>" + Escape(failure) + "</li>";
    return html + "</ul></div>";
}

} // namespace PondlightSim
