/*
 * Finds the encoder's extension in the first MP3 frame and reads or rewrites the two 12-bit
 * padding counts packed into three bytes there. Both public functions go through extensionOffset,
 * which throws unless the whole extension is present, so they index into it without further
 * checks. The counts lie within the bytes the tag's checksum covers, so a rewrite verifies the old
 * checksum first and stores a new one last.
 */
#include "LameTag.h"

#include <cstring>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr int kMaxPadding = 0xfff; // twelve bits each
constexpr int kPaddingAt = 21;     // from the start of the encoder's extension
constexpr int kTagCrcAt = 34;

/// The 16-bit CRC (polynomial 0x8005, bit-reversed, initial 0) the encoder keeps over the frame.
uint16_t crc16(const unsigned char* bytes, std::size_t count)
{
    uint16_t crc = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // In the bit-reversed form a byte enters at the low end and the register shifts right;
        // 0xa001 is 0x8005 with its bits mirrored.
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xa001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

/// Where the encoder's extension starts in the first frame.
std::size_t extensionOffset(const std::vector<unsigned char>& stream)
{
    if (stream.size() < 4 || stream[0] != 0xff || (stream[1] & 0xe0) != 0xe0)
        throw std::runtime_error("MP3 stream does not start with a frame");
    const bool mpeg1 = (stream[1] & 0x18) == 0x18;
    const bool mono = (stream[3] & 0xc0) == 0xc0;
    // The tag follows the 4-byte header and the side information, whose size depends on MPEG
    // version and channels. A 22050 Hz mono stream is MPEG-2, so 9 bytes, and the tag starts at
    // 13.
    const std::size_t sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    std::size_t at = 4 + sideInfo;
    if (stream.size() < at + 8 || (std::memcmp(&stream[at], "Info", 4) != 0 && std::memcmp(&stream[at], "Xing", 4)))
        throw std::runtime_error("MP3 stream has no Info frame");
    // The flags are a big-endian 32-bit number after the four letters, so the low bits are in its
    // last byte. Each optional field shifts the extension: with all four present, a tag at 13 puts
    // it at 133.
    const unsigned flags = stream[at + 7];
    at += 8;
    at += (flags & 1) ? 4 : 0;   // frames
    at += (flags & 2) ? 4 : 0;   // bytes
    at += (flags & 4) ? 100 : 0; // seek table
    at += (flags & 8) ? 4 : 0;   // quality
    if (stream.size() < at + kTagCrcAt + 2 || std::memcmp(&stream[at], "LAME", 4) != 0)
        throw std::runtime_error("MP3 stream has no encoder extension");
    return at;
}

} // namespace

LamePadding readLameTagPadding(const std::vector<unsigned char>& stream)
{
    const unsigned char* field = &stream[extensionOffset(stream) + kPaddingAt];
    // The middle byte is shared, its high half ending the first count and its low half starting
    // the second: 24 05 a0 in hex gives 0x240 = 576 and 0x5a0 = 1440.
    return {(field[0] << 4) | (field[1] >> 4), ((field[1] & 0x0f) << 8) | field[2]};
}

void addPaddingToLameTag(std::vector<unsigned char>& stream, int before, int after)
{
    const std::size_t at = extensionOffset(stream);
    unsigned char* crcField = &stream[at + kTagCrcAt];
    if (crc16(stream.data(), at + kTagCrcAt) != ((crcField[0] << 8) | crcField[1]))
        throw std::runtime_error("MP3 Info frame checksum differs from the one computed");
    const LamePadding old = readLameTagPadding(stream);
    const int start = old.before + before;
    const int end = old.after + after;
    // Both sums are tested before any byte changes, so a throw leaves the stream as it was.
    if (start > kMaxPadding || end > kMaxPadding)
        throw std::runtime_error("MP3 padding does not fit the Info frame");
    unsigned char* field = &stream[at + kPaddingAt];
    // Adding 1152 to both 576 and 1440 gives 0x6c0 and 0xa20, stored as 6c 0a 20.
    field[0] = static_cast<unsigned char>(start >> 4);
    field[1] = static_cast<unsigned char>(((start & 0x0f) << 4) | (end >> 8));
    field[2] = static_cast<unsigned char>(end & 0xff);
    const uint16_t crc = crc16(stream.data(), at + kTagCrcAt);
    crcField[0] = static_cast<unsigned char>(crc >> 8);
    crcField[1] = static_cast<unsigned char>(crc & 0xff);
}

} // namespace assetgen
