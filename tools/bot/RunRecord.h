#pragma once

#include "GameObject/PhysicsObject/PhysicsObjSub/DropItemKinds.h"
#include "Scene/RunPhase.h"

#include <array>
#include <string>
#include <vector>

namespace PondlightBot {

/// The run phases, in the order a run first meets them.
using Phase = Bramblewick::RunPhase;
constexpr int kPhaseCount = Bramblewick::kRunPhaseCount;
/// What ended a run.
enum class RunEnd { FireBall, RingDropped, Unfinished };
const char* RunEndName(RunEnd end);

/// One run as watched from the outside: what the player got and how it went.
struct RunRecord {
    int index = 0; ///< 1 for the first run of the session
    int score = 0;
    int flowers = 0;           ///< flowers caught during the run
    double seconds = 0.0;      ///< game time from the start of the run to its end
    std::vector<Phase> phases; ///< in the order they were entered (a phase may come again)
    RunEnd end = RunEnd::Unfinished;
    Phase endPhase = Phase::Easy;  ///< the phase the run ended in
    float difficultyOffset = 0.0f; ///< of the run's phases, in tenths of a second of throw interval
    int booksDropped = 0;
    /// Items thrown, per phase and kind.
    std::array<std::array<int, Bramblewick::kDropItemKindCount>, kPhaseCount> thrown{};

    /// Distinct phases in the order first reached.
    std::vector<Phase> PhasesReached() const;
    /// "run 3: score 27, flowers 2, 41.2 s, phases Easy>Normal, ended by fire ball in Normal"
    std::string ToText() const;
    /// One line of JSON with every field.
    std::string ToJson() const;
};

/// The figures over a session's runs.
struct RunSummary {
    int runs = 0;
    double medianScore = 0.0;
    double meanScore = 0.0;
    int minScore = 0;
    int maxScore = 0;
    int flowers = 0;
    double gameSeconds = 0.0; ///< the whole session, menus included
    int endedByFireBall = 0;
    int endedByRing = 0;

    static RunSummary Of(const std::vector<RunRecord>& runs, double gameSeconds);
    std::string ToText() const;
    std::string ToJson() const;
};

} // namespace PondlightBot
