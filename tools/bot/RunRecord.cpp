/*
 * Turns watched runs into text and JSON, one run at a time or summed up over a session. Both
 * printers of a run name its phases through the same reduction to distinct phases, so text and
 * JSON agree. RunSummary::Of works out the session's figures once from a list of records, and the
 * summary's two printers then just format them.
 */
#include "bot/RunRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace PondlightBot {

using Bramblewick::RunPhaseName;

const char* RunEndName(RunEnd end)
{
    switch (end) {
    case RunEnd::FireBall:
        return "fire ball";
    case RunEnd::RingDropped:
        return "ring dropped";
    case RunEnd::Unfinished:
        return "unfinished";
    }
    // Met only by a value outside the enumerators, such as one cast from an integer. Without a
    // default case, compilers can warn when a new enumerator is not handled.
    return "?";
}

std::vector<Phase> RunRecord::PhasesReached() const
{
    std::vector<Phase> reached;
    for (Phase phase : phases) {
        // A search in the result itself keeps the order of first entry: Easy, Normal, Easy gives
        // Easy, Normal.
        if (std::find(reached.begin(), reached.end(), phase) == reached.end())
            reached.push_back(phase);
    }
    return reached;
}

std::string RunRecord::ToText() const
{
    std::string reached;
    for (Phase phase : PhasesReached()) {
        if (!reached.empty())
            reached += ">";
        reached += RunPhaseName(phase);
    }
    // A text of more than 255 characters is cut short by snprintf, still null-terminated, rather
    // than written past the buffer.
    char line[256];
    std::snprintf(line, sizeof line, "run %d: score %d, flowers %d, %.1f s, phases %s, ended by %s in %s", index, score,
                  flowers, seconds, reached.c_str(), RunEndName(end), RunPhaseName(endPhase));
    return line;
}

std::string RunRecord::ToJson() const
{
    // ordered_json prints its keys in the order they are set below; plain json would sort them by
    // name.
    nlohmann::ordered_json json;
    json["run"] = index;
    json["score"] = score;
    json["flowers"] = flowers;
    // Rounded to milliseconds: 41.23456 s becomes 41235 / 1000 = 41.235.
    json["seconds"] = std::round(seconds * 1000.0) / 1000.0;
    nlohmann::json reached = nlohmann::json::array();
    for (Phase phase : PhasesReached())
        reached.push_back(RunPhaseName(phase));
    json["phases"] = reached;
    // Counts repeated entries too, so it can exceed the number of names in "phases": Easy, Normal,
    // Easy gives 3 beside two names.
    json["phase_count"] = phases.size();
    json["ended_by"] = RunEndName(end);
    json["end_phase"] = RunPhaseName(endPhase);
    json["difficulty_offset"] = difficultyOffset;
    json["books_dropped"] = booksDropped;
    nlohmann::ordered_json mix;
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        nlohmann::ordered_json kinds;
        // A kind never thrown still gets its key, with 0. kind.type is the index into the inner
        // array, so it must stay below kDropItemKindCount.
        for (const Bramblewick::DropItemKind& kind : Bramblewick::kDropItemKinds)
            kinds[kind.name] = thrown[phase][kind.type];
        mix[RunPhaseName(static_cast<Phase>(phase))] = kinds;
    }
    json["thrown"] = mix;
    return json.dump();
}

RunSummary RunSummary::Of(const std::vector<RunRecord>& runs, double gameSeconds)
{
    RunSummary summary;
    summary.runs = static_cast<int>(runs.size());
    summary.gameSeconds = gameSeconds;
    // Without runs there is no front, back or middle score and the mean would divide by zero, so
    // those figures keep their zeros.
    if (runs.empty())
        return summary;
    std::vector<int> scores;
    for (const RunRecord& run : runs) {
        scores.push_back(run.score);
        summary.flowers += run.flowers;
        // The comparison adds 1 or 0. Unfinished runs enter neither count, so the two can add up
        // to less than runs.
        summary.endedByFireBall += run.end == RunEnd::FireBall;
        summary.endedByRing += run.end == RunEnd::RingDropped;
    }
    std::sort(scores.begin(), scores.end());
    const std::size_t n = scores.size();
    // Relies on the sort above. Scores 3, 8, 27 give 8; scores 3, 8, 27, 40 give (8 + 27) / 2.0 =
    // 17.5.
    summary.medianScore = n % 2 ? scores[n / 2] : (scores[n / 2 - 1] + scores[n / 2]) / 2.0;
    // The start value 0.0 makes the sum a double; with a plain 0 it would be added up as int.
    summary.meanScore = std::accumulate(scores.begin(), scores.end(), 0.0) / static_cast<double>(n);
    summary.minScore = scores.front();
    summary.maxScore = scores.back();
    return summary;
}

std::string RunSummary::ToText() const
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "summary: %d runs, score median %.1f mean %.1f min %d max %d, flowers %d, %.1f s of game time, "
                  "ended by fire ball %d, ring dropped %d",
                  runs, medianScore, meanScore, minScore, maxScore, flowers, gameSeconds, endedByFireBall, endedByRing);
    return line;
}

std::string RunSummary::ToJson() const
{
    nlohmann::ordered_json json;
    json["runs"] = runs;
    json["median_score"] = medianScore;
    json["mean_score"] = meanScore;
    json["min_score"] = minScore;
    json["max_score"] = maxScore;
    json["flowers"] = flowers;
    json["game_seconds"] = std::round(gameSeconds * 1000.0) / 1000.0;
    json["ended_by_fire_ball"] = endedByFireBall;
    json["ended_by_ring_dropped"] = endedByRing;
    // The key and value pair becomes an object with the single key "summary", which sets this line
    // apart from the lines of the runs.
    return nlohmann::ordered_json{{"summary", json}}.dump();
}

} // namespace PondlightBot
