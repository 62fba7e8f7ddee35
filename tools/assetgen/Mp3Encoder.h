// MPEG Layer III encoding of the generated sounds with LAME, mono, at an average bit rate, with the encoder's Info
// frame that gapless decoders read. The same samples and settings give the same bytes on every run.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

struct Mp3Settings {
    int sampleRate = 22050;
    int kbps = 32; ///< average
    /// A loop: the encoder also sees the samples that come before and after the seam when it repeats, and the
    /// Info frame marks them as padding, so the seam is coded like any other moment of the sound. Otherwise the
    /// sound is followed by silence marked as padding.
    bool loop = false;
};

std::vector<unsigned char> encodeMp3(const std::vector<int16_t>& samples, const Mp3Settings& settings);

} // namespace assetgen
