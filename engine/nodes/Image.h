#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Decoded picture: 8-bit RGBA pixels, rows top to bottom. Plain value, no engine state.
class Image {
public:
    /// Decodes a PNG or a WebP, told apart by their first bytes rather than the
    /// name, from a full path; false and empty on failure.
    bool initWithImageFile(const std::string& fullPath);
    /// Decodes an encoded picture (as above) held in memory; false and empty on failure.
    bool initWithImageData(const unsigned char* data, std::size_t length);
    /// Reads only the size of a picture file from its header, without decoding it; false (and the reason in
    /// `error`) when the file is missing or no picture.
    static bool readFileSize(const std::string& fullPath, int& width, int& height, std::string& error);
    /// Takes raw RGBA pixels of the given size (width * height * 4 bytes).
    bool initWithRawData(std::vector<std::uint8_t> rgba, int width, int height);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_width == 0 || m_height == 0; }
    const std::vector<std::uint8_t>& getData() const { return m_data; }
    /// Hands the pixels over (a big picture is not copied) and leaves the image empty.
    std::vector<std::uint8_t> releaseData();
    /// Why the last decode failed (stb_image's or libwebp's reason), for the log line.
    const std::string& getError() const { return m_error; }

private:
    void clear();
    /// Keeps stb_image's decoded RGBA pixels (and frees them), or its failure reason when there are none.
    bool takeDecoded(unsigned char* pixels, int width, int height);

    int m_width{0};
    int m_height{0};
    std::vector<std::uint8_t> m_data;
    std::string m_error;
};

} // namespace engine
