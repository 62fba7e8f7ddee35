// The sounds of the catalogue: short effects synthesized from a wave and a sweep or a few notes, and the two
// background tunes (Tune.h), encoded as MP3 under the names the game plays.
#pragma once

#include "Catalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

/// The samples of one effect; deterministic for a given description.
std::vector<int16_t> synthesize(const SoundInfo& sound, unsigned seed);

/// The sound's samples (an effect, or the tune it names) encoded as MP3 into `path`.
void writeSound(const std::string& path, const SoundInfo& sound, unsigned seed);

} // namespace assetgen
