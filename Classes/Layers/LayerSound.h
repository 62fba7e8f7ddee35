#pragma once

#include <string>

namespace Bramblewick {

/// The button click every layer plays.
inline constexpr const char* kClickSound = "btn.mp3";

/// Plays a sound effect once (no loop, pitch 1, pan 0, gain 1) unless the player switched effects off.
void PlayLayerEffect(const std::string& fileName);

/// The button click, under the same condition.
inline void PlayClickSound() { PlayLayerEffect(kClickSound); }

} // namespace Bramblewick
