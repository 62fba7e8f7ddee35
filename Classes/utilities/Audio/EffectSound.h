#pragma once

#include <string_view>

namespace Bramblewick {

/// The button click every screen plays.
inline constexpr const char* kClickSound = "btn.mp3";

/// Plays a sound effect once (no loop, pitch 1, pan 0, gain 1) unless the player switched effects off. Every
/// effect of the game goes through here. A view, so a falling item's sound in mid-run allocates nothing.
void PlayEffect(std::string_view fileName);

/// The button click, under the same condition.
inline void PlayClickSound()
{
    PlayEffect(kClickSound);
}

} // namespace Bramblewick
