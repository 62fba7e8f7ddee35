#pragma once

#include "sim/PhasesAndKinds.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace PondlightSim {

/// One run as the bot reported it, and which process played it.
struct SimRun {
    int chunk = 0;          ///< which process
    std::uint64_t seed = 0; ///< that process's seed
    int runInChunk = 0;     ///< 1 for the process's first run
    int score = 0;
    int flowers = 0;
    double seconds = 0.0;
    std::vector<std::string> phases; ///< distinct phases in the order reached
    int phaseCount = 0;              ///< phases entered, repeats included
    std::string endedBy;
    std::string endPhase;
    double difficultyOffset = 0.0;
    int booksDropped = 0;
    /// Items thrown per phase and kind.
    PerPhaseAndKind<int> thrown{};

    /// The deepest phase reached, as an index of kPhaseNames (-1 when none).
    int DeepestPhase() const;
};

/// Parses one line of `pondlight --bot --json`: a run, or nothing for the summary and anything else.
std::optional<SimRun> ParseRunLine(const std::string& line);

/// The runs as CSV, one row per run.
std::string RunsToCsv(const std::vector<SimRun>& runs);

/// Observed items per phase and kind.
PerPhaseAndKind<long> ThrownTotals(const std::vector<SimRun>& runs);

} // namespace PondlightSim
