#pragma once

#include "sim/SimRun.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace PondlightSim {

/// What the simulator was asked.
struct SimOptions {
    int runs = 0;
    int jobs = 1;
    double skill = 1.0;
    std::uint64_t seed = 1;
};

/// The thrown mix of one phase against its percentages.
struct PhaseMix {
    std::string phase;
    long items = 0; ///< items of the kinds a throw mix draws
    long books = 0; ///< the others: love books (they replace a throw's first item and are left out of the shares)
    KindShares expected{};
    KindShares observed{};
    KindShares standardError{}; ///< of the observed share, binomial, from the expected share
    double worstZ = 0.0;        ///< the largest |observed - expected| / standard error of the kinds in the mix
};

std::array<PhaseMix, kPhases> CompareMix(const std::vector<SimRun>& runs);

/// The whole result as one JSON document: options, summary figures, the mixes and every run.
std::string ResultsToJson(const SimOptions& options, const std::vector<SimRun>& runs,
                          const std::vector<std::string>& failures);

/// A self-contained HTML page with inline SVG plots: score distribution, run length, phase reached, causes of loss,
/// per difficulty offset, and the thrown mix of each phase against its percentages.
std::string BuildReport(const SimOptions& options, const std::vector<SimRun>& runs,
                        const std::vector<std::string>& failures);

} // namespace PondlightSim
