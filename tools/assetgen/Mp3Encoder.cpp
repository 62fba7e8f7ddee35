#include "Mp3Encoder.h"

#include "LameTag.h"

#include <lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace assetgen {
namespace {

/// Samples fed beyond the sound's ends and marked as padding: two of the encoder's 576-sample granules cover the
/// overlap of its transform. A loop gets its other end there, so its seam is coded like any other moment; an
/// effect gets silence after it, so a decoder that trims its padding a frame early (Firefox does, for some
/// streams) cuts only silence.
constexpr int kEdgeSamples = 1152;

struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

/// The samples the encoder sees: the sound with its edges.
std::vector<int16_t> withEdges(const std::vector<int16_t>& samples, bool loop, int* before, int* after)
{
    const int count = static_cast<int>(samples.size());
    *before = loop ? std::min(kEdgeSamples, count) : 0;
    *after = loop ? *before : kEdgeSamples;
    std::vector<int16_t> fed;
    fed.reserve(samples.size() + *before + *after);
    for (int i = -*before; i < count + *after; ++i)
        fed.push_back(loop        ? samples[static_cast<std::size_t>(((i % count) + count) % count)]
                      : i < count ? samples[static_cast<std::size_t>(i)]
                                  : int16_t{0});
    return fed;
}

} // namespace

std::vector<unsigned char> encodeMp3(const std::vector<int16_t>& samples, const Mp3Settings& settings)
{
    std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
    if (!lame)
        throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), settings.sampleRate);
    lame_set_out_samplerate(lame.get(), settings.sampleRate);
    // Average bit rate rather than constant: at these low rates a constant-rate frame is too small to hold the
    // Info frame, and the encoder would leave it out; this mode gives it a frame of its own size.
    lame_set_VBR(lame.get(), vbr_abr);
    lame_set_VBR_mean_bitrate_kbps(lame.get(), settings.kbps);
    lame_set_quality(lame.get(), 2); // the slower, better search: the sounds are few and short
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("MP3 encoder refuses " + std::to_string(settings.kbps) + " kbps at " +
                                 std::to_string(settings.sampleRate) + " Hz");

    int before = 0, after = 0;
    const std::vector<int16_t> fed = withEdges(samples, settings.loop, &before, &after);
    const int count = static_cast<int>(fed.size());
    std::vector<unsigned char> stream(static_cast<std::size_t>(1.25 * count + 7200));
    int written =
        lame_encode_buffer(lame.get(), fed.data(), nullptr, count, stream.data(), static_cast<int>(stream.size()));
    if (written < 0)
        throw std::runtime_error("MP3 encoding failed");
    int flushed = lame_encode_flush(lame.get(), stream.data() + written, static_cast<int>(stream.size()) - written);
    if (flushed < 0)
        throw std::runtime_error("MP3 encoding failed at the end");
    stream.resize(static_cast<std::size_t>(written + flushed));

    // The Info frame at the start was a placeholder until the encoder knew the whole stream.
    std::vector<unsigned char> tag(2880);
    const std::size_t tagBytes = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagBytes == 0 || tagBytes > tag.size() || tagBytes > stream.size())
        throw std::runtime_error("MP3 encoder gave no Info frame");
    std::copy_n(tag.begin(), tagBytes, stream.begin());
    addPaddingToLameTag(stream, before, after);
    return stream;
}

} // namespace assetgen
