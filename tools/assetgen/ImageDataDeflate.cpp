/*
 * Walks a PNG chunk by chunk and gathers the IDAT payloads into one zlib stream. The first other
 * chunk after them triggers the work: the stream is inflated, its rows are deflated again with
 * libdeflate, and the smaller of the two streams goes out as a single IDAT. The remaining chunks
 * pass through appendChunk in their old order. The rows keep their PNG filter bytes, so the header
 * stays valid for them.
 */
#include "ImageDataDeflate.h"

#include <libdeflate.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace assetgen {
namespace {

constexpr std::size_t kSignatureBytes = 8;
constexpr int kHighestLevel = 12;

// Each byte is widened before its shift: promoted to a signed int, a first byte of 128 or more
// would overflow when moved up by 24.
uint32_t readBigEndian(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void appendChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, std::size_t length)
{
    appendBigEndian(out, static_cast<uint32_t>(length));
    // PNG's checksum covers the type and the data but not the length field, so the start is noted
    // only after the length is written.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + length);
    appendBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(length + 4))));
}

/// The rows as libpng deflated them, inflated again.
std::vector<uint8_t> inflate(const std::vector<uint8_t>& compressed)
{
    // The inflated size is not known beforehand, so this is a guess that doubles on failure: 1000
    // bytes start with room for 5024, then 10048.
    std::vector<uint8_t> rows(compressed.size() * 4 + 1024);
    for (;;) {
        // uncompress reads this as the room available and overwrites it with the bytes produced,
        // so each try sets it afresh.
        uLongf size = rows.size();
        const int result = uncompress(rows.data(), &size, compressed.data(), compressed.size());
        if (result == Z_OK) {
            rows.resize(size);
            return rows;
        }
        if (result != Z_BUF_ERROR)
            throw std::runtime_error("a PNG's image data does not inflate");
        rows.resize(rows.size() * 2);
    }
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

} // namespace

std::vector<uint8_t> deflateImageDataHarder(const std::vector<uint8_t>& png)
{
    std::vector<uint8_t> compressed;
    std::vector<uint8_t> out(png.begin(), png.begin() + kSignatureBytes);
    std::size_t at = kSignatureBytes;
    bool imageDataWritten = false;
    // Twelve bytes frame each payload: length, type and checksum, four each. An empty IEND is
    // exactly 12 bytes long.
    while (at + 12 <= png.size()) {
        const std::size_t length = readBigEndian(&png[at]);
        if (at + 12 + length > png.size())
            throw std::runtime_error("a PNG chunk runs past the end");
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const uint8_t* data = &png[at + 8];
        if (type == "IDAT") {
            compressed.insert(compressed.end(), data, data + length);
        } else {
            // PNG keeps its IDAT chunks together and ends with IEND, so a chunk that follows them
            // always comes to set this off; the flag keeps it to one time.
            if (!compressed.empty() && !imageDataWritten) {
                const std::vector<uint8_t> rows = inflate(compressed);
                std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
                    libdeflate_alloc_compressor(kHighestLevel));
                if (!compressor)
                    throw std::runtime_error("libdeflate has no memory");
                std::vector<uint8_t> harder(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
                harder.resize(
                    libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), harder.data(), harder.size()));
                // libdeflate returns 0 when the output does not fit, which leaves `harder` empty;
                // the stream as it came is then kept, as it is when the new one is no smaller.
                const std::vector<uint8_t>& best =
                    !harder.empty() && harder.size() < compressed.size() ? harder : compressed;
                appendChunk(out, "IDAT", best.data(), best.size());
                imageDataWritten = true;
            }
            appendChunk(out, type.c_str(), data, length);
        }
        at += 12 + length;
    }
    return out;
}

} // namespace assetgen
