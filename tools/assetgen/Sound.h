// Short synthesized sounds, written as 16-bit mono WAV (RIFF) data. The game
// names its sounds ".mp3"; the audio back-end recognises the format by content.
#pragma once

#include "Catalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

/// The samples of one sound; deterministic for a given description.
std::vector<int16_t> synthesize(const SoundInfo& sound, unsigned seed);

void writeWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate = kSampleRate);

} // namespace assetgen
