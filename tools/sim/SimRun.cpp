/*
 * Turns the bot's JSON lines into SimRun records, and lists of records into a CSV table or summed
 * item counts. ParseRunLine yields a complete run or nothing; it does not set `chunk` and `seed`,
 * which its caller has to fill in before RunsToCsv writes them. Thrown items are stored under the
 * kind's `type` but read back by position, so the types have to match the order of kDropItemKinds.
 */
#include "sim/SimRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

namespace PondlightSim {

int SimRun::DeepestPhase() const
{
    // Depth is the position in kPhaseNames, not the place in `phases`, so the last phase listed
    // need not win. Names that the table lacks are ignored.
    int deepest = -1;
    for (const std::string& phase : phases) {
        for (int i = 0; i < kPhases; ++i) {
            if (phase == kPhaseNames[i])
                deepest = std::max(deepest, i);
        }
    }
    return deepest;
}

std::optional<SimRun> ParseRunLine(const std::string& line)
{
    // The `false` turns off exceptions, so text that is not JSON comes back as a discarded value
    // and is rejected below, as is an object without "run".
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("run"))
        return std::nullopt;
    // at() throws for a missing key and get() for a wrong type. Both errors derive from the
    // exception caught below, so a half-filled run is never returned.
    try {
        SimRun run;
        run.runInChunk = json.at("run").get<int>();
        run.score = json.at("score").get<int>();
        run.flowers = json.at("flowers").get<int>();
        run.seconds = json.at("seconds").get<double>();
        run.phases = json.at("phases").get<std::vector<std::string>>();
        run.phaseCount = json.at("phase_count").get<int>();
        run.endedBy = json.at("ended_by").get<std::string>();
        run.endPhase = json.at("end_phase").get<std::string>();
        run.difficultyOffset = json.at("difficulty_offset").get<double>();
        run.booksDropped = json.at("books_dropped").get<int>();
        const nlohmann::json& thrown = json.at("thrown");
        for (int phase = 0; phase < kPhases; ++phase) {
            for (const Bramblewick::DropItemKind& kind : Bramblewick::kDropItemKinds)
                run.thrown[phase][kind.type] = thrown.at(kPhaseNames[phase]).at(kind.name).get<int>();
        }
        return run;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string RunsToCsv(const std::vector<SimRun>& runs)
{
    // These names have to stay in the order of the values in the row below, and the thrown columns
    // in the order of its two loops.
    std::string csv = "run,chunk,seed,run_in_chunk,score,flowers,seconds,phases,phase_count,ended_by,end_phase,"
                      "difficulty_offset,books_dropped";
    for (const char* phase : kPhaseNames) {
        for (const Bramblewick::DropItemKind& kind : Bramblewick::kDropItemKinds)
            csv += std::string(",thrown_") + phase + "_" + kind.name;
    }
    csv += "\n";
    int index = 0;
    for (const SimRun& run : runs) {
        std::string phases;
        // Joined with ">" instead of a comma, so that the whole list stays in one CSV column.
        for (const std::string& phase : run.phases)
            phases += (phases.empty() ? "" : ">") + phase;
        char row[512];
        // `index` numbers the rows from 1 across all chunks, while runInChunk is the number within
        // one process.
        std::snprintf(row, sizeof row, "%d,%d,%llu,%d,%d,%d,%.3f,%s,%d,%s,%s,%.2f,%d", ++index, run.chunk,
                      static_cast<unsigned long long>(run.seed), run.runInChunk, run.score, run.flowers, run.seconds,
                      phases.c_str(), run.phaseCount, run.endedBy.c_str(), run.endPhase.c_str(), run.difficultyOffset,
                      run.booksDropped);
        csv += row;
        for (int phase = 0; phase < kPhases; ++phase) {
            for (int count : run.thrown[phase])
                csv += "," + std::to_string(count);
        }
        csv += "\n";
    }
    return csv;
}

PerPhaseAndKind<long> ThrownTotals(const std::vector<SimRun>& runs)
{
    // The braces set every cell to zero, so no runs give a table of zeros.
    PerPhaseAndKind<long> totals{};
    for (const SimRun& run : runs) {
        for (int phase = 0; phase < kPhases; ++phase) {
            for (int kind = 0; kind < kKinds; ++kind)
                totals[phase][kind] += run.thrown[phase][kind];
        }
    }
    return totals;
}

} // namespace PondlightSim
