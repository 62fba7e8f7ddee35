// Readers for the generated resource files, used to check them against the catalogue.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assettest {

/// In pixels; a size that ends part way through a pixel (an odd one at 1.5x) reaches to its end.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    bool anyOpaque(const Rect& r) const; // some pixel in r has alpha > 0
    /// How far `r` of this picture is from the area `scale` times its size at (denseX, denseY) of `dense`: at 2x
    /// each pixel against the mean of its 2 x 2 block there, at 1.5x each 2 x 2 block against the mean of its
    /// 3 x 3 block; the mean difference of premultiplied colour and alpha, 0..255.
    double differenceFromDense(const Rect& r, const Image& dense, int denseX, int denseY, double scale = 2) const;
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

/// The pixels per point of the sets the generator writes: the 1x set in the resource root and the denser ones
/// under `1.5x/` and `2x/`, with the same folder and file names.
constexpr double kDensities[] = {1, 1.5, 2};
constexpr double kDenserDensities[] = {1.5, 2};
/// "1x", "1.5x", "2x".
std::string densityName(double scale);
/// The folder of the set at `scale` inside a root: empty for the 1x set, else its name.
std::string densityFolder(double scale);
/// The root of the set at `scale` pixels per point.
std::string densityRoot(double scale);
/// `<folder>/<name>` in the set at `scale`.
std::string densityPath(double scale, const std::string& folder, const std::string& name);
/// The pixels `points` take at `scale`: a part of a pixel counts as a whole one, as the generator rounds up.
int pixelsOf(int points, double scale);
bool fileExists(const std::string& path);

std::optional<Image> loadImage(const std::string& path);
std::optional<Sheet> loadSheet(const std::string& path);
/// A flat property-list dict: key -> text of its value element (<real>, <integer>, <string>).
std::optional<std::map<std::string, std::string>> loadPlistDict(const std::string& path);
/// Nothing when the file does not start with an MPEG audio frame followed by an Info frame.
std::optional<Mp3> loadMp3(const std::string& path);
std::optional<nlohmann::json> loadJson(const std::string& path);

} // namespace assettest
