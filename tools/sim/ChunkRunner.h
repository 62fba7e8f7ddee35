#pragma once

#include "sim/SimRun.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PondlightSim {

/// One process's share of the runs.
struct ChunkPlan {
    int chunk = 0;
    std::uint64_t seed = 0;
    int runs = 0;
};

/// Splits `runs` into chunks of at most `perChunk` runs, seeded `seed`, `seed` + 1, ... The split does not depend
/// on how many processes run at a time, so that a seed gives the same results on any machine.
std::vector<ChunkPlan> PlanChunks(int runs, std::uint64_t seed, int perChunk = 25);

/// Runs per chunk for `runs` runs: at most 25, and small enough that there are about kBalancedChunks chunks, so
/// that up to 16 processes each get several and none waits idle at the end for another's last long chunk. It
/// depends on the runs alone (not on --jobs): a seed gives the same results however many processes play it.
constexpr int kBalancedChunks = 96;
int RunsPerChunk(int runs);

/// Plays the chunks with `pondlight --headless --bot --json`, one process per chunk (the game is built on
/// singletons: one game per process), at most `jobs` at a time. The executable is started directly, without a
/// shell.
class ChunkRunner {
public:
    ChunkRunner(std::string executable, double skill, int jobs);

    /// Every run reported, in chunk order; `progress` is called with the number of runs reported so far.
    /// Chunks whose process failed are described in `failures`.
    std::vector<SimRun> Run(const std::vector<ChunkPlan>& chunks, const std::function<void(int)>& progress,
                            std::vector<std::string>& failures);

private:
    std::string m_executable;
    double m_skill;
    int m_jobs;
};

} // namespace PondlightSim
