// Readers for the generated resource files, used to check them against the catalogue.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assettest {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    bool anyOpaque(const Rect& r) const; // some pixel in r has alpha > 0
    /// How far `r` of this picture is from the area of twice its size at (denseX, denseY) of `dense`, each pixel
    /// against the mean of its 2 x 2 block there: the mean difference of premultiplied colour and alpha, 0..255.
    double differenceFromDense(const Rect& r, const Image& dense, int denseX, int denseY) const;
};

struct Sheet {
    std::string texture;
    int width = 0, height = 0;          // metadata size
    std::map<std::string, Rect> frames; // by frame name
    /// Each frame's untrimmed size (w, h) and its offset inside it (x, y), where the sheet gives them.
    std::map<std::string, Rect> sourceSizes;
};

/// What an MP3 stream's first frame and its encoder's Info frame say.
struct Mp3 {
    int layer = 0;
    int sampleRate = 0;
    int channels = 0;
    /// The sound's samples: the frames' samples less the encoder's leading and trailing padding.
    long samples = 0;
};

/// The resource root the build generates into.
std::string resourceRoot();
/// The catalogue in the source tree.
std::string cataloguePath();
nlohmann::ordered_json loadCatalogue();

std::string resourcePath(const std::string& folder, const std::string& name);

/// The pixels per point of the two sets the generator writes: the 1x set in the resource root and the 2x set
/// for dense screens under `2x/`, with the same folder and file names.
constexpr int kDensities[] = {1, 2};
/// The root of the set at `scale` pixels per point.
std::string densityRoot(int scale);
/// `<folder>/<name>` in the set at `scale`.
std::string densityPath(int scale, const std::string& folder, const std::string& name);
bool fileExists(const std::string& path);

std::optional<Image> loadImage(const std::string& path);
std::optional<Sheet> loadSheet(const std::string& path);
/// A flat property-list dict: key -> text of its value element (<real>, <integer>, <string>).
std::optional<std::map<std::string, std::string>> loadPlistDict(const std::string& path);
/// Nothing when the file does not start with an MPEG audio frame followed by an Info frame.
std::optional<Mp3> loadMp3(const std::string& path);
std::optional<nlohmann::json> loadJson(const std::string& path);

} // namespace assettest
