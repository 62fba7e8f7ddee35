#include "AssetFiles.h"

#include <tinyxml2.h>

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

bool Image::anyOpaque(const Rect& r) const
{
    for (int y = r.y; y < r.y + r.h && y < height; ++y) {
        for (int x = r.x; x < r.x + r.w && x < width; ++x) {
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
            total += channel == 3 ? p[3] : p[channel] * p[3] / 255.0;
        }
    }
    return total / (r.w * r.h);
}

} // namespace

double Image::differenceFromDense(const Rect& r, const Image& dense, int denseX, int denseY) const
{
    double total = 0;
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
            const Rect here{r.x + x, r.y + y, 1, 1}, there{denseX + 2 * x, denseY + 2 * y, 2, 2};
            for (int channel = 0; channel < 4; ++channel)
                total += std::abs(meanOver(dense, there, channel) - meanOver(*this, here, channel));
        }
    }
    return r.w * r.h > 0 ? total / (4.0 * r.w * r.h) : 0;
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

std::string densityRoot(int scale)
{
    return scale == 1 ? resourceRoot() : resourceRoot() + "/" + std::to_string(scale) + "x";
}

std::string densityPath(int scale, const std::string& folder, const std::string& name)
{
    return densityRoot(scale) + "/" + folder + "/" + name;
}

bool fileExists(const std::string& path)
{
    return std::filesystem::is_regular_file(path);
}

std::optional<Image> loadImage(const std::string& path)
{
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels)
        return std::nullopt;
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
        if (!rect || !rect->GetText() || std::sscanf(rect->GetText(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h) != 4)
            return std::nullopt;
        const std::string name = key->GetText() ? key->GetText() : "";
        sheet.frames[name] = r;
        const auto* sourceSize = valueOf(frameDict, "sourceSize");
        const auto* offset = valueOf(frameDict, "offset");
        Rect source;
        if (sourceSize && sourceSize->GetText() && offset && offset->GetText() &&
            std::sscanf(sourceSize->GetText(), "{%d,%d}", &source.w, &source.h) == 2 &&
            std::sscanf(offset->GetText(), "{%d,%d}", &source.x, &source.y) == 2)
            sheet.sourceSizes[name] = source;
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
        if (key->GetText() && value)
            values[key->GetText()] = value->GetText() ? value->GetText() : "";
    }
    return values;
}

std::optional<Wav> loadWav(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
    auto u32 = [&](size_t at) { return static_cast<size_t>(u16(at)) | (static_cast<size_t>(u16(at + 2)) << 16); };
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return std::nullopt;
    Wav wav;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        size_t size = u32(at + 4);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 24 <= bytes.size()) {
            wav.channels = u16(at + 10);
            wav.sampleRate = static_cast<int>(u32(at + 12));
            wav.bitsPerSample = u16(at + 22);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            wav.dataBytes = std::min(size, bytes.size() - at - 8);
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

std::optional<nlohmann::json> loadJson(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded())
        return std::nullopt;
    return doc;
}

} // namespace assettest
