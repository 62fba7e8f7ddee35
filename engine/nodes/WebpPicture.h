#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::webp {

/// Whether the bytes start as a WebP file does ("RIFF", four bytes of size, "WEBP"), whatever its name says.
bool hasSignature(const unsigned char* data, std::size_t length);

/// The size from a WebP file's headers (its first few dozen bytes are enough); false and the reason otherwise.
bool readSize(const unsigned char* data, std::size_t length, int& width, int& height, std::string& error);

/// Decodes a whole WebP file, lossless or lossy, to 8-bit RGBA; false and the reason otherwise.
bool decode(const unsigned char* data, std::size_t length, std::vector<std::uint8_t>& rgba, int& width, int& height,
            std::string& error);

} // namespace engine::webp
