/*
 * Turns the list of played runs into two outputs, a JSON document and an HTML page with charts.
 * BuildReport pulls the scores and lengths out of the runs, lets small helpers fill bar charts and
 * tables, and joins their HTML in page order; ResultsToJson writes the same runs out as data. Both
 * get the thrown mix from CompareMix, so their figures agree. The helpers share no state and only
 * read the runs. Phases are matched by their index in the phase tables, kinds by their `type`.
 */
#include "sim/Report.h"

#include "sim/ReportHtml.h"
#include "sim/SvgChart.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace PondlightSim {

namespace {

// The scores stay in run order, unsorted, and become doubles so that Histogram and Quantile take
// scores and lengths alike.
std::vector<double> Scores(const std::vector<SimRun>& runs)
{
    std::vector<double> scores;
    for (const SimRun& run : runs)
        scores.push_back(run.score);
    return scores;
}

/// A histogram of `values` in at most 30 bins of a round width.
BarChart Histogram(const std::string& title, const std::string& xLabel, const std::vector<double>& values,
                   const char* colour)
{
    BarChart chart;
    chart.title = title;
    chart.xLabel = xLabel;
    chart.yLabel = "runs";
    // Without values a top of 1 stands in, as max_element has nothing to point at; the chart then
    // has two empty bins.
    const double top = values.empty() ? 1.0 : *std::max_element(values.begin(), values.end());
    double width = 1;
    // Takes the first width that divides the top into fewer than 30 steps: a top of 130 gives 130,
    // 65, then 26, so the width is 5. A top of exactly 30 already moves on to width 2.
    for (double candidate : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        width = candidate;
        if (top / candidate < 30)
            break;
    }
    // One more than the whole steps, so that the top value has a bin: 130 at width 5 gives 27
    // bins, the last starting at 130.
    const int bins = std::max(1, static_cast<int>(std::floor(top / width)) + 1);
    BarSeries series{"runs", colour, std::vector<double>(static_cast<std::size_t>(bins), 0.0), {}};
    // A value on an edge counts in the upper bin: at width 5, 130 goes to bin 26 and 129 to bin
    // 25.
    for (double value : values)
        series.values[static_cast<std::size_t>(std::min(bins - 1, static_cast<int>(value / width)))] += 1;
    // A bin of width 1 is labelled by its number alone, a wider one by its lower edge and a dash,
    // such as "125–".
    for (int bin = 0; bin < bins; ++bin)
        chart.categories.push_back(width == 1 ? Format("%.0f", bin * width) : Format("%.0f", bin * width) + "–");
    chart.series.push_back(std::move(series));
    return chart;
}

std::vector<double> Lengths(const std::vector<SimRun>& runs)
{
    std::vector<double> lengths;
    for (const SimRun& run : runs)
        lengths.push_back(run.seconds);
    return lengths;
}

// `runCount` is the number of runs that were reported, which is below `options.runs` when chunks
// failed.
std::string Heading(const SimOptions& options, std::size_t runCount)
{
    return "<h1>Pondlight balance report</h1><div class=\"sub\">" + std::to_string(runCount) +
           " runs played by the bot at skill " + Format("%.2f", options.skill) + ", seed " +
           std::to_string(options.seed) + ", " + std::to_string(options.jobs) +
           " processes, each starting from a fresh profile.</div>";
}

// `n` is the divisor of the shares and must not be 0; BuildReport passes at least 1, so that an
// empty list shows 0%.
std::string SummaryCards(const std::vector<SimRun>& runs, const std::vector<double>& scores,
                         const std::vector<double>& lengths, double n)
{
    int reachedCrazy = 0;
    int fire = 0;
    for (const SimRun& run : runs) {
        // Each true comparison adds 1. The 3 is the index of the crazy phase, so it has to follow
        // any change in the order of the phases.
        reachedCrazy += run.DeepestPhase() >= 3;
        fire += run.endedBy == "fire ball";
    }
    std::string html = "<div class=\"cards\">";
    html += Card("median score", Format("%.0f", Quantile(scores, 0.5)));
    html += Card("10th – 90th percentile",
                 Format("%.0f", Quantile(scores, 0.1)) + " – " + Format("%.0f", Quantile(scores, 0.9)));
    html += Card("median run length", Format("%.1f s", Quantile(lengths, 0.5)));
    html += Card("runs reaching Crazy", Format("%.0f%%", 100.0 * reachedCrazy / n));
    html += Card("lost to a fire ball", Format("%.0f%%", 100.0 * fire / n));
    return html + "</div>";
}

BarChart PhaseReachedChart(const std::vector<SimRun>& runs, double n)
{
    BarChart chart;
    chart.title = "Phase reached";
    chart.xLabel = "phase (runs that entered it at least once)";
    chart.yLabel = "share of runs";
    chart.percent = true;
    BarSeries reached{"reached", kBlue, {}, {}};
    BarSeries deepest{"deepest", kGrey, {}, {}};
    for (int phase = 0; phase < kPhases; ++phase) {
        int count = 0;
        int last = 0;
        for (const SimRun& run : runs) {
            count += run.DeepestPhase() >= phase;
            last += run.DeepestPhase() == phase;
        }
        chart.categories.push_back(kPhaseNames[phase]);
        reached.values.push_back(count / n);
        deepest.values.push_back(last / n);
    }
    chart.series = {reached, deepest};
    return chart;
}

// Counts runs, not shares. Phase and cause are matched by their exact text, so a run with another
// phase name or another cause is in no bar, and the bars need not add up to the number of runs.
BarChart CausesOfLossChart(const std::vector<SimRun>& runs)
{
    BarChart chart;
    chart.title = "Causes of loss, by the phase the run ended in";
    chart.xLabel = "phase at the end of the run";
    chart.yLabel = "runs";
    BarSeries fireSeries{"fire ball", kRed, {}, {}};
    BarSeries ringSeries{"ring dropped", kOrange, {}, {}};
    for (int phase = 0; phase < kPhases; ++phase) {
        int fires = 0;
        int rings = 0;
        for (const SimRun& run : runs) {
            if (run.endPhase != kPhaseNames[phase])
                continue;
            fires += run.endedBy == "fire ball";
            rings += run.endedBy == "ring dropped";
        }
        chart.categories.push_back(kPhaseNames[phase]);
        fireSeries.values.push_back(fires);
        ringSeries.values.push_back(rings);
    }
    chart.series = {fireSeries, ringSeries};
    return chart;
}

/// The median and 90th-percentile score of the runs of each difficulty offset, as a chart and a table.
std::string OffsetPanel(const std::vector<SimRun>& runs)
{
    // The groups hold pointers into `runs`, which outlives them, so no run is copied.
    std::map<double, std::vector<const SimRun*>> byOffset;
    // Rounding to hundredths makes the doubles usable as map keys: 0.5 and 0.4999999 both become
    // 50 / 100 and share a group.
    for (const SimRun& run : runs)
        byOffset[std::round(run.difficultyOffset * 100) / 100].push_back(&run);
    BarChart chart;
    chart.title = "Per difficulty offset";
    chart.xLabel = "difficulty offset of the run (tenths of a second added to the throw interval)";
    chart.yLabel = "score";
    BarSeries median{"median score", kBlue, {}, {}};
    BarSeries p90{"90th percentile", kGrey, {}, {}};
    std::string table = "<table><tr><th>offset</th><th>runs</th><th>median score</th><th>mean length (s)</th>"
                        "<th>lost to fire</th></tr>";
    // The map yields the offsets in ascending order, which sets the order of both bars and rows. A
    // group exists only once a run was put into it, so the divisions by its size never meet 0.
    for (const auto& [offset, group] : byOffset) {
        std::vector<double> groupScores;
        double length = 0;
        int fires = 0;
        for (const SimRun* run : group) {
            groupScores.push_back(run->score);
            length += run->seconds;
            fires += run->endedBy == "fire ball";
        }
        chart.categories.push_back(Format("%+.1f", offset) + " (" + std::to_string(group.size()) + " runs)");
        median.values.push_back(Quantile(groupScores, 0.5));
        p90.values.push_back(Quantile(groupScores, 0.9));
        table += "<tr><td>" + Format("%+.1f", offset) + "</td><td>" + std::to_string(group.size()) + "</td><td>" +
                 Format("%.1f", Quantile(groupScores, 0.5)) + "</td><td>" +
                 Format("%.1f", length / static_cast<double>(group.size())) + "</td><td>" +
                 Format("%.0f%%", 100.0 * fires / static_cast<double>(group.size())) + "</td></tr>";
    }
    chart.series = {median, p90};
    table += "</table>";
    // The scores and offsets in this note are fixed text, not read from the game's rule, so they
    // must be kept in step with it by hand.
    return Panel(chart.ToSvg() +
                 "<p class=\"note\">The offset is set when a run starts from the results of the runs before: +0.5 "
                 "after two low scores in a row (slower throws), 0 after two scores of 21 or more, −0.5 after two of "
                 "51 or more.</p>" +
                 table);
}

/// One chart a phase: the shares of the kinds thrown against the phase's percentages.
std::string MixCharts(const std::array<PhaseMix, kPhases>& mixes)
{
    std::string html = "<h2>Items thrown in each phase against the phase's percentages</h2><div class=\"grid\">";
    for (const PhaseMix& mix : mixes) {
        BarChart chart;
        chart.title = mix.phase + " — " + std::to_string(mix.items) + " items";
        chart.xLabel = "kind (error bars: ±2 standard errors around the observed share)";
        chart.yLabel = "share of items";
        chart.percent = true;
        chart.width = 420;
        chart.height = 280;
        BarSeries expected{"expected", kGrey, {}, {}};
        BarSeries observed{"observed", kBlue, {}, {}};
        // Names, shares and errors are pushed together so that each position means the same kind
        // in both series; the shares themselves are looked up by `type`, not by position.
        for (const Bramblewick::DropItemKind& kind : MixKinds()) {
            chart.categories.push_back(kind.name);
            expected.values.push_back(mix.expected[kind.type]);
            observed.values.push_back(mix.observed[kind.type]);
            // The bar is drawn around the observed share, but its size comes from the expected
            // one: a standard error of 0.02 gives ±0.04.
            observed.errors.push_back(2 * mix.standardError[kind.type]);
        }
        chart.series = {expected, observed};
        html += Panel(chart.ToSvg());
    }
    return html + "</div>";
}

std::string MixTable(const std::array<PhaseMix, kPhases>& mixes)
{
    std::string html = "<table><tr><th>phase</th><th>items</th><th>love books</th>";
    // The header and the rows below walk the same list, which keeps each pair of columns under its
    // kind.
    for (const Bramblewick::DropItemKind& kind : MixKinds())
        html += std::string("<th>") + kind.name + " expected</th><th>" + kind.name + " observed</th>";
    html += "<th>largest deviation</th></tr>";
    for (const PhaseMix& mix : mixes) {
        html += "<tr><td>" + mix.phase + "</td><td>" + std::to_string(mix.items) + "</td><td>" +
                std::to_string(mix.books) + "</td>";
        for (const Bramblewick::DropItemKind& kind : MixKinds())
            html += "<td>" + Format("%.1f%%", 100 * mix.expected[kind.type]) + "</td><td>" +
                    Format("%.1f%%", 100 * mix.observed[kind.type]) + "</td>";
        // The test uses the unrounded value: 3.04 is printed as "3.0" and still marked, while
        // exactly 3 is not.
        const bool off = mix.worstZ > 3.0;
        html += std::string("<td") + (off ? " class=\"off\"" : "") + ">" + Format("%.1f", mix.worstZ) + " σ</td></tr>";
    }
    return html + "</table><p class=\"note\">Expected shares follow from each phase's throw rule (its "
                  "percentages, the pairing rules of the second item and how often one comes); love books replace "
                  "a throw's first item when the love bar asks for one and are counted apart. A deviation above "
                  "3 σ is marked.</p>";
}

} // namespace

// Tests each phase's observed shares against its throw rule. A phase without items keeps shares,
// errors and `worstZ` at 0, so it is never marked as deviating.
std::array<PhaseMix, kPhases> CompareMix(const std::vector<SimRun>& runs)
{
    const auto totals = ThrownTotals(runs);
    std::array<PhaseMix, kPhases> mixes;
    for (int phase = 0; phase < kPhases; ++phase) {
        PhaseMix& mix = mixes[phase];
        mix.phase = kPhaseNames[phase];
        mix.expected = Bramblewick::ExpectedThrowMix(Bramblewick::kRunPhases[phase]).Items();
        // The conditional picks the counter to add to. All kinds must be summed before the next
        // loop, which divides by the finished `items`; books stay out of that divisor.
        for (const Bramblewick::DropItemKind& kind : Bramblewick::kDropItemKinds)
            (kind.inThrowMix ? mix.items : mix.books) += totals[phase][kind.type];
        for (const Bramblewick::DropItemKind& row : MixKinds()) {
            const int kind = row.type;
            const double n = static_cast<double>(mix.items);
            mix.observed[kind] = n > 0 ? totals[phase][kind] / n : 0.0;
            const double p = mix.expected[kind];
            // The binomial standard error: an expected share of 0.2 over 400 items gives sqrt(0.2
            // * 0.8 / 400) = 0.02, so an observed 0.27 lies 3.5 standard errors off.
            mix.standardError[kind] = n > 0 ? std::sqrt(p * (1 - p) / n) : 0.0;
            // The error is also 0 when the expected share is 0 or 1; such a kind is passed over
            // here, which avoids a division by zero.
            if (mix.standardError[kind] > 0)
                mix.worstZ = std::max(mix.worstZ, std::fabs(mix.observed[kind] - p) / mix.standardError[kind]);
        }
    }
    return mixes;
}

std::string ResultsToJson(const SimOptions& options, const std::vector<SimRun>& runs,
                          const std::vector<std::string>& failures)
{
    // ordered_json keeps the keys in the order they are set, where plain json would sort them by
    // name.
    nlohmann::ordered_json json;
    // These are the runs asked for; "runs" under "summary" is the number that came back.
    json["options"] = {
        {"runs", options.runs}, {"jobs", options.jobs}, {"skill", options.skill}, {"seed", options.seed}};
    const std::vector<double> scores = Scores(runs);
    json["summary"] = {{"runs", runs.size()},
                       {"median_score", Quantile(scores, 0.5)},
                       {"p10_score", Quantile(scores, 0.1)},
                       {"p90_score", Quantile(scores, 0.9)}};
    nlohmann::ordered_json mixes = nlohmann::ordered_json::array();
    for (const PhaseMix& mix : CompareMix(runs)) {
        nlohmann::ordered_json entry;
        entry["phase"] = mix.phase;
        entry["items"] = mix.items;
        entry["lovebooks"] = mix.books;
        for (const Bramblewick::DropItemKind& kind : MixKinds()) {
            // Indexing a missing entry by name creates it, so "expected" and "observed" become
            // objects at their first kind.
            entry["expected"][kind.name] = mix.expected[kind.type];
            entry["observed"][kind.name] = mix.observed[kind.type];
        }
        entry["worst_z"] = mix.worstZ;
        mixes.push_back(entry);
    }
    json["thrown_mix"] = mixes;
    json["failures"] = failures;
    // Starting from an explicit array makes an empty list of runs come out as [] instead of null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SimRun& run : runs) {
        nlohmann::ordered_json entry;
        entry["chunk"] = run.chunk;
        // ChunkRunner::Run gives all runs of a chunk the chunk's seed, so it takes "run_in_chunk"
        // as well to tell them apart.
        entry["seed"] = run.seed;
        entry["run_in_chunk"] = run.runInChunk;
        entry["score"] = run.score;
        entry["flowers"] = run.flowers;
        entry["seconds"] = run.seconds;
        entry["phases"] = run.phases;
        entry["phase_count"] = run.phaseCount;
        entry["ended_by"] = run.endedBy;
        entry["end_phase"] = run.endPhase;
        entry["difficulty_offset"] = run.difficultyOffset;
        entry["books_dropped"] = run.booksDropped;
        entry["thrown"] = run.thrown;
        list.push_back(entry);
    }
    json["runs"] = list;
    // Indents by one space a level. dump throws if a string is not valid UTF-8.
    return json.dump(1);
}

std::string BuildReport(const SimOptions& options, const std::vector<SimRun>& runs,
                        const std::vector<std::string>& failures)
{
    const std::vector<double> scores = Scores(runs);
    const std::vector<double> lengths = Lengths(runs);
    // At least 1, as the cards and the phase chart divide by it even when no run came back.
    const double n = std::max<double>(1.0, static_cast<double>(runs.size()));
    const auto mixes = CompareMix(runs);

    std::string html = PageHead();
    html += Heading(options, runs.size());
    html += FailureList(failures);
    html += SummaryCards(runs, scores, lengths, n);
    // This grid holds the panels up to OffsetPanel and is closed right after it; MixCharts opens
    // and closes a grid of its own.
    html += "<div class=\"grid\">";
    html += Panel(Histogram("Score distribution", "score", scores, kBlue).ToSvg());
    html += Panel(Histogram("Run length", "seconds of game time", lengths, kGreen).ToSvg());
    html += Panel(PhaseReachedChart(runs, n).ToSvg());
    html += Panel(CausesOfLossChart(runs).ToSvg());
    html += OffsetPanel(runs);
    html += "</div>";
    html += MixCharts(mixes);
    html += MixTable(mixes);
    html += "</body></html>\n";
    return html;
}

} // namespace PondlightSim
