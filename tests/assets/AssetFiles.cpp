/*
 * Builds the paths of generated resources and turns the files into plain values that tests can
 * compare. The density helpers build on one another, from name to folder to root to path, and the
 * 1x set lies directly in the resource root. Loaders that return an optional give nothing when a
 * file cannot be read or lacks the structure they need, whereas loadCatalogue lets the parser
 * throw. The picture comparison works on the four-byte pixels that loadImage delivers. No state is
 * kept between calls.
 */
#include "AssetFiles.h"

#include <tinyxml2.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

// The engine links its own copy of stb_image; a static one here keeps the symbols apart.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace assettest {

// The area is cut off at the right and bottom edges of the picture but not at the left and top, so
// r.x and r.y must not be negative. An empty area gives false.
bool Image::anyOpaque(const Rect& r) const
{
    for (int y = r.y; y < r.y + r.h && y < height; ++y) {
        for (int x = r.x; x < r.x + r.w && x < width; ++x) {
            // Pixels are four bytes each, row by row, with alpha last. In a picture 10 wide, pixel
            // (2, 1) has its alpha at (1 * 10 + 2) * 4 + 3 = 51.
            if (rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] > 0)
                return true;
        }
    }
    return false;
}

namespace {

// The mean premultiplied value of `channel` over the pixels of `r`.
double meanOver(const Image& image, const Rect& r, int channel)
{
    double total = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const unsigned char* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            // Weighting colour by alpha keeps the hidden colour of transparent pixels out of the
            // mean: 200 at alpha 51 counts as 40.
            total += channel == 3 ? p[3] : p[channel] * p[3] / 255.0;
        }
    }
    return total / (r.w * r.h);
}

} // namespace

double Image::differenceFromDense(const Rect& r, const Image& dense, int denseX, int denseY, double scale) const
{
    // The fewest pixels here that are a whole number of pixels there: 1 at 2x, 2 at 1.5x.
    int block = 1;
    // The loop ends only when the product comes out exactly whole, which suits scales a double
    // holds exactly: 1.5 fails at 1 and gives 3 at 2.
    while (block * scale != std::floor(block * scale))
        ++block;
    const int denseBlock = static_cast<int>(block * scale);
    double total = 0;
    int blocks = 0;
    // Only whole blocks are compared. With blocks of 2, an area 5 wide leaves its last column out.
    for (int y = 0; y + block <= r.h; y += block) {
        for (int x = 0; x + block <= r.w; x += block) {
            const Rect here{r.x + x, r.y + y, block, block};
            // Dividing before multiplying counts whole blocks: at 1.5x, x = 4 is block 2 and
            // starts 6 pixels into the dense area.
            const Rect there{denseX + x / block * denseBlock, denseY + y / block * denseBlock, denseBlock, denseBlock};
            for (int channel = 0; channel < 4; ++channel)
                total += std::abs(meanOver(dense, there, channel) - meanOver(*this, here, channel));
            ++blocks;
        }
    }
    // Each block added four channel differences, hence the 4. An area smaller than one block gives
    // 0 instead of a division by zero.
    return blocks > 0 ? total / (4.0 * blocks) : 0;
}

std::string resourceRoot()
{
    return PONDLIGHT_RESOURCE_DIR;
}

std::string cataloguePath()
{
    return std::string(PONDLIGHT_SOURCE_DIR) + "/assets/catalogue.json";
}

nlohmann::ordered_json loadCatalogue()
{
    std::ifstream in(cataloguePath());
    return nlohmann::ordered_json::parse(in);
}

std::string resourcePath(const std::string& folder, const std::string& name)
{
    return resourceRoot() + "/" + folder + "/" + name;
}

std::string densityName(double scale)
{
    char name[16];
    // %g drops trailing zeros, so 1 becomes "1x" and 1.5 stays "1.5x", matching the folder names.
    std::snprintf(name, sizeof name, "%gx", scale);
    return name;
}

std::string densityFolder(double scale)
{
    return scale == 1 ? std::string() : densityName(scale);
}

std::string densityRoot(double scale)
{
    return scale == 1 ? resourceRoot() : resourceRoot() + "/" + densityFolder(scale);
}

std::string densityPath(double scale, const std::string& folder, const std::string& name)
{
    return densityRoot(scale) + "/" + folder + "/" + name;
}

int pixelsOf(int points, double scale)
{
    // 5 points at 1.5x are 7.5 pixels and count as 8.
    return static_cast<int>(std::ceil(points * scale));
}

bool fileExists(const std::string& path)
{
    return std::filesystem::is_regular_file(path);
}

std::optional<Image> loadImage(const std::string& path)
{
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file stores; channels receives the
    // file's own count and is not used.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels)
        return std::nullopt;
    // The pixels are copied so that the Image owns them and the library's buffer can be freed.
    Image image{w, h, std::vector<unsigned char>(pixels, pixels + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(pixels);
    return image;
}

namespace {

const tinyxml2::XMLElement* topDict(const tinyxml2::XMLDocument& doc)
{
    const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
    return plist ? plist->FirstChildElement("dict") : nullptr;
}

// The value element that follows <key>name</key> in a dict.
const tinyxml2::XMLElement* valueOf(const tinyxml2::XMLElement* dict, const char* name)
{
    // Only direct children are searched, so a key of the same name in a nested dict is not found.
    // The result is null when the key is absent or nothing follows it.
    for (const auto* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (key->GetText() && std::strcmp(key->GetText(), name) == 0)
            return key->NextSiblingElement();
    }
    return nullptr;
}

} // namespace

std::optional<Sheet> loadSheet(const std::string& path)
{
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    const auto* dict = topDict(doc);
    if (!dict)
        return std::nullopt;
    const auto* frames = valueOf(dict, "frames");
    const auto* metadata = valueOf(dict, "metadata");
    if (!frames || !metadata)
        return std::nullopt;
    Sheet sheet;
    const auto* texture = valueOf(metadata, "textureFileName");
    const auto* size = valueOf(metadata, "size");
    if (!texture || !texture->GetText() || !size || !size->GetText())
        return std::nullopt;
    sheet.texture = texture->GetText();
    if (std::sscanf(size->GetText(), "{%d,%d}", &sheet.width, &sheet.height) != 2)
        return std::nullopt;
    for (const auto* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const auto* frameDict = key->NextSiblingElement("dict");
        const auto* rect = frameDict ? valueOf(frameDict, "frame") : nullptr;
        Rect r;
        double w = 0, h = 0;
        // The position must be whole but the size may be a fraction: "{{10,20},{33.5,40}}" gives x
        // 10 and width 34. One unreadable frame rejects the whole sheet.
        if (!rect || !rect->GetText() || std::sscanf(rect->GetText(), "{{%d,%d},{%lf,%lf}}", &r.x, &r.y, &w, &h) != 4)
            return std::nullopt;
        r.w = static_cast<int>(std::ceil(w));
        r.h = static_cast<int>(std::ceil(h));
        const std::string name = key->GetText() ? key->GetText() : "";
        sheet.frames[name] = r;
        const auto* sourceSize = valueOf(frameDict, "sourceSize");
        const auto* offset = valueOf(frameDict, "offset");
        Rect source;
        double sourceW = 0, sourceH = 0;
        // These two are optional: a frame lacking either keeps its place in frames and just gets
        // no entry in sourceSizes.
        if (sourceSize && sourceSize->GetText() && offset && offset->GetText() &&
            std::sscanf(sourceSize->GetText(), "{%lf,%lf}", &sourceW, &sourceH) == 2 &&
            std::sscanf(offset->GetText(), "{%d,%d}", &source.x, &source.y) == 2) {
            source.w = static_cast<int>(std::ceil(sourceW));
            source.h = static_cast<int>(std::ceil(sourceH));
            sheet.sourceSizes[name] = source;
        }
    }
    return sheet;
}

std::optional<std::map<std::string, std::string>> loadPlistDict(const std::string& path)
{
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    const auto* dict = topDict(doc);
    if (!dict)
        return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const auto* value = key->NextSiblingElement();
        // An element without text, such as <true/>, is kept with an empty string, so its key can
        // still be found.
        if (key->GetText() && value)
            values[key->GetText()] = value->GetText() ? value->GetText() : "";
    }
    return values;
}

std::optional<Mp3> loadMp3(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An MPEG frame starts with eleven set bits. A file that opens with an ID3 tag is turned down
    // here, as is a missing one, which reads as no bytes.
    if (bytes.size() < 4 || bytes[0] != 0xff || (bytes[1] & 0xe0) != 0xe0)
        return std::nullopt;
    const int version = (bytes[1] >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int rateIndex = (bytes[2] >> 2) & 3;
    // Both values are reserved in the MPEG header, and index 3 would also run past the three rates
    // below.
    if (version == 1 || rateIndex == 3)
        return std::nullopt;
    Mp3 mp3;
    // The layer bits count downwards: 1 stands for Layer III, and 4 - 1 = 3.
    mp3.layer = 4 - ((bytes[1] >> 1) & 3);
    // MPEG-2 halves the MPEG-1 rates and MPEG-2.5 quarters them, so index 0 gives 44100, 22050 or
    // 11025.
    mp3.sampleRate = std::array{44100, 48000, 32000}[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
    mp3.channels = (bytes[3] >> 6) == 3 ? 1 : 2;
    // The Info tag follows the 4-byte header and the Layer III side information, whose length
    // depends on version and channels: for MPEG-1 stereo it starts at byte 36.
    const std::size_t sideInfo = version == 3 ? (mp3.channels == 1 ? 17 : 32) : (mp3.channels == 1 ? 9 : 17);
    std::size_t at = 4 + sideInfo;
    auto u32 = [&](std::size_t i) {
        return static_cast<long>(bytes[i]) << 24 | bytes[i + 1] << 16 | bytes[i + 2] << 8 | bytes[i + 3];
    };
    if (bytes.size() < at + 8 || (std::memcmp(&bytes[at], "Info", 4) != 0 && std::memcmp(&bytes[at], "Xing", 4) != 0))
        return std::nullopt;
    const int flags = bytes[at + 7];
    // Bit 0 says that a frame count is present; without one the length cannot be worked out.
    if (!(flags & 1))
        return std::nullopt;
    const long frames = u32(at + 8);
    // Steps over the tag, the flags and the frame count, then over whichever of the byte count,
    // seek table and quality fields are flagged. With all of them present that is 120 bytes.
    at += 8 + 4 + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) + ((flags & 8) ? 4 : 0);
    if (bytes.size() < at + 24 || std::memcmp(&bytes[at], "LAME", 4) != 0)
        return std::nullopt;
    // Delay and padding are 12 bits each, packed into three bytes: 0x24 0x05 0x3a reads as a delay
    // of 576 and a padding of 1338.
    const long delay = bytes[at + 21] << 4 | bytes[at + 22] >> 4;
    const long padding = (bytes[at + 22] & 0x0f) << 8 | bytes[at + 23];
    // A Layer III frame holds 1152 samples per channel in MPEG-1 and 576 otherwise. With the
    // numbers above, 100 MPEG-1 frames give 115200 - 1914 = 113286.
    mp3.samples = frames * (version == 3 ? 1152 : 576) - delay - padding;
    return mp3;
}

std::optional<nlohmann::json> loadJson(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    // The false turns exceptions off: bad JSON comes back as a discarded value, which the next
    // check turns into nothing.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded())
        return std::nullopt;
    return doc;
}

} // namespace assettest
