/*
 * Condenses the runs of each skill into one SkillFigures and presents several of them side by
 * side, as JSON or as an HTML page. FiguresOf has to come first: ComparisonToJson and
 * BuildComparisonReport work only from its figures and never see the runs. The page is built from
 * tables and bar charts that show the skills in the order given. SkillFolderName connects the
 * comparison with each skill's own results, so the JSON and the links both take their folder names
 * from it.
 */
#include "sim/SkillComparison.h"

#include "sim/ReportHtml.h"
#include "sim/SvgChart.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace PondlightSim {

namespace {

// The order matters: the charts and tables read index 0 as the low end, 1 as the median and 2 as
// the high end, and the JSON keys name the same three percentiles.
constexpr std::array<double, 3> kSpread = {0.1, 0.5, 0.9};
constexpr std::array<const char*, 6> kSkillColours = {"#c8453b", "#e08a2c", "#4d9a5b", "#3b6fb6", "#7b4fa8", "#555"};

const char* SkillColour(std::size_t index)
{
    // The colours repeat after six skills, so the seventh is drawn like the first.
    return kSkillColours[index % kSkillColours.size()];
}

std::array<double, 3> Spread(const std::vector<double>& values)
{
    std::array<double, 3> spread{};
    // Quantile takes its vector by value and sorts that copy, so `values` keeps its order here.
    for (std::size_t i = 0; i < kSpread.size(); ++i)
        spread[i] = Quantile(values, kSpread[i]);
    return spread;
}

double Mean(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double value : values)
        sum += value;
    // No values give 0 rather than a division by zero, as Quantile does.
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

std::string SkillName(double skill)
{
    return "skill " + Format("%.2f", skill);
}

/// Categories the skills, series the 10th, 50th and 90th percentile of one figure.
BarChart SpreadChart(const std::string& title, const std::string& yLabel, const std::vector<SkillFigures>& skills,
                     std::array<double, 3> SkillFigures::*figure)
{
    BarChart chart;
    chart.title = title;
    chart.xLabel = "the bot's skill (the same seeds at each)";
    chart.yLabel = yLabel;
    chart.width = 420;
    BarSeries low{"10th percentile", kGrey, {}, {}};
    BarSeries median{"median", kBlue, {}, {}};
    BarSeries high{"90th percentile", kOrange, {}, {}};
    for (const SkillFigures& skill : skills) {
        chart.categories.push_back(Format("%.2f", skill.skill));
        // `figure` points to a member of SkillFigures, so the same code charts the score, the
        // length or the flowers, whichever the caller names.
        low.values.push_back((skill.*figure)[0]);
        median.values.push_back((skill.*figure)[1]);
        high.values.push_back((skill.*figure)[2]);
    }
    // The bars of each group stand in this order, from the low percentile to the high one.
    chart.series = {low, median, high};
    return chart;
}

/// Categories the phases, a series a skill.
BarChart PhaseChart(const std::string& title, const std::string& xLabel, const std::vector<SkillFigures>& skills,
                    std::array<double, kPhases> SkillFigures::*figure)
{
    BarChart chart;
    chart.title = title;
    chart.xLabel = xLabel;
    chart.yLabel = "share of runs";
    // The values are shares from 0 to 1; with this flag the chart multiplies them by 100 for its
    // labels.
    chart.percent = true;
    for (int phase = 0; phase < kPhases; ++phase)
        chart.categories.push_back(kPhaseNames[phase]);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // The colour depends on the skill's position alone, so a skill looks the same in both
        // phase charts.
        BarSeries series{SkillName(skills[i].skill), SkillColour(i), {}, {}};
        for (int phase = 0; phase < kPhases; ++phase)
            series.values.push_back((skills[i].*figure)[phase]);
        chart.series.push_back(std::move(series));
    }
    return chart;
}

std::string Cell(const std::string& text)
{
    // The text is escaped here, so callers pass plain text; tags inside it would show up
    // literally.
    return "<td>" + Escape(text) + "</td>";
}

std::string SkillTable(const std::vector<SkillFigures>& skills)
{
    std::string html = "<table><tr><th>skill</th><th>runs</th><th>median score</th><th>score 10th – 90th</th>"
                       "<th>mean score</th><th>median run</th><th>run 10th – 90th</th><th>flowers per run</th>"
                       "<th>reached Crazy</th><th>lost to a fire ball</th></tr>";
    // The cells have to follow the ten headings above. The "reached Crazy" column reads
    // reached[3], which ties it to that phase's place in kPhaseNames.
    for (const SkillFigures& skill : skills)
        html += "<tr>" + Cell(Format("%.2f", skill.skill)) + Cell(std::to_string(skill.runs)) +
                Cell(Format("%.0f", skill.score[1])) +
                Cell(Format("%.0f", skill.score[0]) + " – " + Format("%.0f", skill.score[2])) +
                Cell(Format("%.1f", skill.meanScore)) + Cell(Format("%.1f s", skill.seconds[1])) +
                Cell(Format("%.1f", skill.seconds[0]) + " – " + Format("%.1f s", skill.seconds[2])) +
                Cell(Format("%.2f", skill.meanFlowers)) + Cell(Format("%.0f%%", 100.0 * skill.reached[3])) +
                Cell(Format("%.0f%%", 100.0 * skill.lostToFire)) + "</tr>";
    return html + "</table>";
}

std::string PhaseTable(const std::vector<SkillFigures>& skills)
{
    std::string html = "<table><tr><th>phase</th><th>skill</th><th>reached</th><th>ended in it</th>"
                       "<th>median score of the runs reaching it</th><th>their median length</th></tr>";
    // Phases form the outer loop, so the rows of all skills for one phase lie next to each other.
    // Where no run reached a phase its medians are 0, which would read like a real result, so a
    // dash is shown instead.
    for (int phase = 0; phase < kPhases; ++phase)
        for (const SkillFigures& skill : skills)
            html += "<tr>" + Cell(kPhaseNames[phase]) + Cell(Format("%.2f", skill.skill)) +
                    Cell(Format("%.1f%%", 100.0 * skill.reached[phase])) +
                    Cell(Format("%.1f%%", 100.0 * skill.endedIn[phase])) +
                    Cell(skill.reached[phase] > 0 ? Format("%.0f", skill.medianScoreReaching[phase]) : "–") +
                    Cell(skill.reached[phase] > 0 ? Format("%.1f s", skill.medianSecondsReaching[phase]) : "–") +
                    "</tr>";
    return html + "</table>";
}

std::string Links(const std::vector<SkillFigures>& skills)
{
    std::string html = "<p class=\"note\">Each skill's own report (score and length distributions, causes of loss, "
                       "difficulty offsets, the thrown mix of each phase): ";
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // The link is relative, so it works only while the page lies in the folder that holds the
        // skill folders.
        const std::string folder = SkillFolderName(skills[i].skill);
        html += std::string(i ? ", " : "") + "<a href=\"" + folder + "/report.html\">" + SkillName(skills[i].skill) +
                "</a>";
    }
    return html + ".</p>";
}

} // namespace

// One pass over the runs collects the values and counts, then a second part reduces them to means,
// percentiles and shares.
SkillFigures FiguresOf(double skill, const std::vector<SimRun>& runs)
{
    SkillFigures figures;
    figures.skill = skill;
    figures.runs = static_cast<int>(runs.size());
    std::vector<double> scores, seconds, flowers;
    int fires = 0;
    std::array<std::vector<double>, kPhases> scoresReaching, secondsReaching;
    for (const SimRun& run : runs) {
        scores.push_back(run.score);
        seconds.push_back(run.seconds);
        flowers.push_back(run.flowers);
        // The comparison yields 0 or 1, so this counts the runs whose ending has exactly this
        // text.
        fires += run.endedBy == "fire ball";
        // A run counts for every phase up to its deepest, including any it did not list: with a
        // deepest phase of 2 it goes into 0, 1 and 2. The shares in `reached` therefore never rise
        // from one phase to the next. A run without a known phase has -1 and skips the loop.
        for (int phase = 0; phase <= run.DeepestPhase(); ++phase) {
            scoresReaching[phase].push_back(run.score);
            secondsReaching[phase].push_back(run.seconds);
        }
        // Adds 1 to the phase whose name matches; an unknown name adds nothing, so the shares can
        // sum to less than 1.
        for (int phase = 0; phase < kPhases; ++phase)
            figures.endedIn[phase] += run.endPhase == kPhaseNames[phase];
    }
    // At least 1, so that an empty list gives shares of 0 instead of dividing by zero.
    const double n = std::max(1.0, static_cast<double>(runs.size()));
    figures.meanScore = Mean(scores);
    figures.score = Spread(scores);
    figures.seconds = Spread(seconds);
    figures.meanSeconds = Mean(seconds);
    figures.meanFlowers = Mean(flowers);
    figures.flowers = Spread(flowers);
    figures.lostToFire = fires / n;
    for (int phase = 0; phase < kPhases; ++phase) {
        figures.reached[phase] = static_cast<double>(scoresReaching[phase].size()) / n;
        // Until this division endedIn holds counts: 30 of 120 runs become 0.25.
        figures.endedIn[phase] /= n;
        // Stays 0 when nobody reached the phase, so readers of the figures have to look at
        // `reached` first.
        figures.medianScoreReaching[phase] = Quantile(scoresReaching[phase], 0.5);
        figures.medianSecondsReaching[phase] = Quantile(secondsReaching[phase], 0.5);
    }
    return figures;
}

std::string SkillFolderName(double skill)
{
    // Two decimals give every skill from 0 to 1 a name of the same length. The command line check
    // relies on the six characters of "skill-" and on equal names meaning equal folders.
    return "skill-" + Format("%.2f", skill);
}

std::string ComparisonToJson(const SimOptions& options, const std::vector<SkillFigures>& skills,
                             const std::vector<std::string>& failures)
{
    // ordered_json writes the keys in the order they are added here, where the plain json type
    // would sort them.
    nlohmann::ordered_json json;
    json["options"] = {{"runs_per_skill", options.runs}, {"jobs", options.jobs}, {"seed", options.seed}};
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SkillFigures& skill : skills) {
        nlohmann::ordered_json entry;
        entry["skill"] = skill.skill;
        entry["folder"] = SkillFolderName(skill.skill);
        entry["runs"] = skill.runs;
        entry["mean_score"] = skill.meanScore;
        entry["score_p10_p50_p90"] = skill.score;
        entry["seconds_p10_p50_p90"] = skill.seconds;
        entry["mean_seconds"] = skill.meanSeconds;
        entry["mean_flowers"] = skill.meanFlowers;
        entry["flowers_p10_p50_p90"] = skill.flowers;
        entry["lost_to_fire_ball"] = skill.lostToFire;
        for (int phase = 0; phase < kPhases; ++phase) {
            nlohmann::ordered_json byPhase;
            byPhase["reached"] = skill.reached[phase];
            byPhase["ended_in"] = skill.endedIn[phase];
            byPhase["median_score_reaching"] = skill.medianScoreReaching[phase];
            byPhase["median_seconds_reaching"] = skill.medianSecondsReaching[phase];
            // The subscript creates the "phases" object on the first pass and adds to it
            // afterwards.
            entry["phases"][kPhaseNames[phase]] = byPhase;
        }
        list.push_back(entry);
    }
    json["skills"] = list;
    json["failures"] = failures;
    return json.dump(1);
}

std::string BuildComparisonReport(const SimOptions& options, const std::vector<SkillFigures>& skills,
                                  const std::vector<std::string>& failures)
{
    std::string html = PageHead();
    std::string which;
    // Builds a readable list: three skills give "0.30, 0.60 and 1.00", two give "0.30 and 1.00",
    // and a single one stands alone.
    for (std::size_t i = 0; i < skills.size(); ++i)
        which += std::string(i == 0 ? "" : i + 1 == skills.size() ? " and " : ", ") + Format("%.2f", skills[i].skill);
    html += "<h1>Pondlight balance report: skills side by side</h1><div class=\"sub\">" + std::to_string(options.runs) +
            " runs at each skill (" + which + "), the same seeds at each (from " + std::to_string(options.seed) +
            "), " + std::to_string(options.jobs) +
            " processes, each starting from a fresh profile. The skill is how well the bot plays, from 0 (a "
            "distracted beginner) to 1 (a sharp player): how soon its finger follows, how often it judges an item "
            "to fall on the wrong half and how often it looks away.</div>";
    // Adds nothing when there were no failures, so no empty heading appears.
    html += FailureList(failures);
    html += SkillTable(skills);
    html += "<div class=\"grid\" style=\"margin-top:16px\">";
    // ToSvg returns finished markup, which Panel passes on unescaped.
    html += Panel(SpreadChart("Score spread", "score", skills, &SkillFigures::score).ToSvg());
    html += Panel(SpreadChart("How long runs last", "seconds of game time", skills, &SkillFigures::seconds).ToSvg());
    html += Panel(SpreadChart("Flowers per run", "flowers", skills, &SkillFigures::flowers).ToSvg());
    html +=
        Panel(PhaseChart("Phase reached", "phase (runs that entered it at least once)", skills, &SkillFigures::reached)
                  .ToSvg());
    html += Panel(
        PhaseChart("Phase the run ended in", "phase at the end of the run", skills, &SkillFigures::endedIn).ToSvg());
    html += "</div><h2>By phase</h2>";
    html += PhaseTable(skills);
    html += Links(skills);
    // Closes the body and the document that PageHead opened.
    html += "</body></html>\n";
    return html;
}

} // namespace PondlightSim
