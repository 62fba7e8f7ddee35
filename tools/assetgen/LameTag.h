// The encoder's summary frame at the start of an MP3 stream ("Info" or "Xing", with the encoder's extension):
// it tells gapless decoders how many samples of silence the encoder put before and after the sound.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

/// Adds `before` and `after` samples to the stream's leading and trailing padding, so that decoders that honour
/// the frame drop them too; throws std::runtime_error when the stream has no such frame or a value overflows.
void addPaddingToLameTag(std::vector<unsigned char>& stream, int before, int after);

/// The leading and trailing padding the frame gives, in samples.
struct LamePadding {
    int before = 0;
    int after = 0;
};
LamePadding readLameTagPadding(const std::vector<unsigned char>& stream);

} // namespace assetgen
