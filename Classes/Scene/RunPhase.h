#pragma once

#include <array>

namespace Bramblewick {

/// The difficulty phases of a run, in the order a run first meets them. Each is a state of the scene's machine,
/// `Run_<name>_State` (SceneMainMenu::RunPhaseState).
enum class RunPhase { Easy, Normal, HarderThanNormal, Crazy, Happy };
inline constexpr int kRunPhaseCount = 5;

inline constexpr std::array<RunPhase, kRunPhaseCount> kRunPhases = {
    RunPhase::Easy, RunPhase::Normal, RunPhase::HarderThanNormal, RunPhase::Crazy, RunPhase::Happy};

/// The names the tools print and the tests compare, by phase.
inline constexpr std::array<const char*, kRunPhaseCount> kRunPhaseNames = {"Easy", "Normal", "HarderThanNormal",
                                                                           "Crazy", "Happy"};

constexpr const char* RunPhaseName(RunPhase phase)
{
    return kRunPhaseNames[static_cast<int>(phase)];
}

} // namespace Bramblewick
