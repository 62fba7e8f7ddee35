#pragma once

#include "sim/Report.h"
#include "sim/SimRun.h"

#include <array>
#include <string>
#include <vector>

namespace PondlightSim {

/// The figures of one skill's runs that a comparison sets side by side.
struct SkillFigures {
    double skill = 0.0;
    int runs = 0;
    double meanScore = 0.0;
    std::array<double, 3> score{};   ///< the 10th, 50th and 90th percentile
    std::array<double, 3> seconds{}; ///< of the run length, the same percentiles
    double meanSeconds = 0.0;
    double meanFlowers = 0.0;
    std::array<double, 3> flowers{};       ///< per run, the same percentiles
    double lostToFire = 0.0;               ///< share of the runs a fire ball ended
    std::array<double, kPhases> reached{}; ///< share of the runs that entered each phase
    std::array<double, kPhases> endedIn{}; ///< share of the runs that ended in each phase
    /// Of the runs that reached each phase, the median score and length.
    std::array<double, kPhases> medianScoreReaching{};
    std::array<double, kPhases> medianSecondsReaching{};
};

SkillFigures FiguresOf(double skill, const std::vector<SimRun>& runs);

/// The folder of one skill's own results in a comparison ("skill-0.30").
std::string SkillFolderName(double skill);

/// The comparison as JSON: the options and each skill's figures.
std::string ComparisonToJson(const SimOptions& options, const std::vector<SkillFigures>& skills,
                             const std::vector<std::string>& failures);

/// A self-contained HTML page that puts the skills side by side: a table of their figures, plots of the score,
/// the run length and the flowers per run, the phases reached and ended in, a table by phase, and links to each
/// skill's own report.
std::string BuildComparisonReport(const SimOptions& options, const std::vector<SkillFigures>& skills,
                                  const std::vector<std::string>& failures);

} // namespace PondlightSim
