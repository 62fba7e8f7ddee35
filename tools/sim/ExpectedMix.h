#pragma once

#include "Scene/RunPhase.h"

#include <array>
#include <string>

namespace PondlightSim {

/// Item kinds of the throws: ring, heart, fire ball (love books replace a throw's first item on the love bar's
/// request and are counted apart).
constexpr int kKinds = 3;
using KindShares = std::array<double, kKinds>;

/// The run phases in the order a run first meets them, by the names the bot reports.
constexpr int kPhases = Bramblewick::kRunPhaseCount;
inline constexpr const std::array<const char*, kPhases>& kPhaseNames = Bramblewick::kRunPhaseNames;
extern const std::array<const char*, kKinds> kKindNames;

/// The share of rings, hearts and fire balls among the items a phase throws, worked out exactly from the phase's
/// throw rule (its percentages, the pairing rules of the second item, how often a second item comes). For the
/// crazy phase the rule against three fire balls in a row is taken at its steady state.
KindShares ExpectedShares(int phase);

/// Items per throw of a phase, on average.
double ExpectedItemsPerThrow(int phase);

} // namespace PondlightSim
