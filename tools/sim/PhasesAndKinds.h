#pragma once

#include "GameObject/PhysicsObject/PhysicsObjSub/DropItemKinds.h"
#include "Scene/ExpectedThrowMix.h"
#include "Scene/RunPhase.h"

#include <array>
#include <vector>

namespace PondlightSim {

/// The run phases in the order a run first meets them, by the names the bot reports.
constexpr int kPhases = Bramblewick::kRunPhaseCount;
inline constexpr const std::array<const char*, kPhases>& kPhaseNames = Bramblewick::kRunPhaseNames;

/// The item kinds, by the names the bot reports.
constexpr int kKinds = Bramblewick::kDropItemKindCount;
using Bramblewick::KindShares;

/// The kinds a phase's throw mix draws (love books are counted apart), in table order.
inline const std::vector<Bramblewick::DropItemKind>& MixKinds()
{
    static const std::vector<Bramblewick::DropItemKind> kinds = [] {
        std::vector<Bramblewick::DropItemKind> mixed;
        for (const Bramblewick::DropItemKind& kind : Bramblewick::kDropItemKinds) {
            if (kind.inThrowMix)
                mixed.push_back(kind);
        }
        return mixed;
    }();
    return kinds;
}

/// A count per phase and kind.
template <typename Count>
using PerPhaseAndKind = std::array<std::array<Count, kKinds>, kPhases>;

} // namespace PondlightSim
