/*
 * Judges words by comparing two drawings pixel by pixel. MeasureWords marks the changed pixels as
 * letters, finds each one's depth with StepsToOutside, and takes the deeper of two colour groups
 * as the fill. The same distance search on the inverted mask then gives the ring of ground around
 * the letters, whose contrasts with the fill yield one low-end ratio. Last, the rows holding the
 * fill's colour give the height that decides which ratio is required. An early return leaves
 * `found` false and the ratio 0, so such a measure does not read.
 */
#include "WordContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>

namespace testsupport {
namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

/// The colour as it shows over an opaque underlay.
Rgba Over(const Rgba& c, double underlay)
{
    return Rgba{c.r * c.a + underlay * (1 - c.a), c.g * c.a + underlay * (1 - c.a), c.b * c.a + underlay * (1 - c.a),
                1};
}

// Channels are weighted by alpha first, so two fully transparent pixels are equal whatever colour
// they carry. The limit is about 10 of 255 levels.
bool Differs(const Rgba& a, const Rgba& b)
{
    const double limit = 0.04;
    return std::abs(a.r * a.a - b.r * b.a) > limit || std::abs(a.g * a.a - b.g * b.a) > limit ||
           std::abs(a.b * a.a - b.b * b.a) > limit || std::abs(a.a - b.a) > limit;
}

/// Steps (in eight directions) from each pixel of the box to the nearest pixel that is not `inside`.
std::vector<int> StepsToOutside(const std::vector<char>& inside, int w, int h)
{
    // A breadth-first search from all outside pixels at once: -1 means not reached yet, and as the
    // queue runs in order of distance, the first value a pixel gets is its smallest. In a row of
    // outside, in, in, in, outside the steps are 0, 1, 2, 1, 0.
    std::vector<int> steps(inside.size(), -1);
    std::deque<int> queue;
    for (int i = 0; i < w * h; ++i)
        if (!inside[static_cast<std::size_t>(i)]) {
            steps[static_cast<std::size_t>(i)] = 0;
            queue.push_back(i);
        }
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        const int x = at % w, y = at / w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const auto next = static_cast<std::size_t>(ny * w + nx);
                if (steps[next] < 0) {
                    steps[next] = steps[static_cast<std::size_t>(at)] + 1;
                    queue.push_back(ny * w + nx);
                }
            }
    }
    // A box wholly inside has no outside pixel: count from its edge.
    for (int& s : steps)
        s = s < 0 ? std::max(w, h) : s;
    return steps;
}

// Takes its values by copy because nth_element reorders them. An even count gives the upper of the
// middle two: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

Rgba MedianColour(const std::vector<Rgba>& colours)
{
    // Each channel has its own median, so the result may be a colour that no single pixel has.
    std::vector<double> r, g, b, a;
    for (const Rgba& c : colours) {
        r.push_back(c.r);
        g.push_back(c.g);
        b.push_back(c.b);
        a.push_back(c.a);
    }
    return Rgba{Median(r), Median(g), Median(b), Median(a)};
}

std::string Hex(const Rgba& c)
{
    // Room for '#', six digits and the closing zero; channels must lie in 0..1 to fit two digits
    // each.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                  int(std::lround(c.b * 255)));
    return text;
}

/// Splits the letter pixels into two colours (k-means) and returns the median of the group lying deeper.
Rgba DeeperOfTwoColours(const RgbaPicture& picture, const std::vector<char>& letters, const std::vector<int>& depth,
                        int x0, int y0, int w, int h)
{
    struct Pixel {
        Rgba colour;
        int depth;
    };
    std::vector<Pixel> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (letters[static_cast<std::size_t>(y * w + x)])
                pixels.push_back({Over(picture.At(x0 + x, y0 + y), 0), depth[static_cast<std::size_t>(y * w + x)]});
    const auto distance = [](const Rgba& a, const Rgba& b) {
        return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
    };
    // Needs at least one letter pixel, as both iterators are dereferenced below; MeasureWords
    // returns earlier when there are fewer than four. Starting from the deepest and the shallowest
    // pixel makes the split repeatable, with no random seeds.
    const auto deepest = std::max_element(pixels.begin(), pixels.end(),
                                          [](const Pixel& a, const Pixel& b) { return a.depth < b.depth; });
    const auto shallowest = std::min_element(pixels.begin(), pixels.end(),
                                             [](const Pixel& a, const Pixel& b) { return a.depth < b.depth; });
    Rgba centre[2] = {deepest->colour, shallowest->colour};
    std::vector<int> group(pixels.size(), 0);
    for (int round = 0; round < 10; ++round) {
        double sums[2][4] = {};
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // A tie goes to group 0. With letters of a single colour group 1 therefore stays
            // empty, and the count test below keeps its centre from being divided by zero.
            group[i] = distance(pixels[i].colour, centre[1]) < distance(pixels[i].colour, centre[0]) ? 1 : 0;
            double* sum = sums[group[i]];
            sum[0] += pixels[i].colour.r;
            sum[1] += pixels[i].colour.g;
            sum[2] += pixels[i].colour.b;
            sum[3] += 1;
        }
        for (int g = 0; g < 2; ++g)
            if (sums[g][3] > 0)
                centre[g] = Rgba{sums[g][0] / sums[g][3], sums[g][1] / sums[g][3], sums[g][2] / sums[g][3], 1};
    }
    double depthSum[2] = {}, count[2] = {};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        depthSum[group[i]] += pixels[i].depth;
        count[group[i]] += 1;
    }
    // Letter pixels lie at least one step deep, so -1 makes an empty group lose. When the means
    // are equal, group 0 wins, the one seeded from the deepest pixel.
    const auto meanDepth = [&](int g) { return count[g] > 0 ? depthSum[g] / count[g] : -1.0; };
    const int fill = meanDepth(1) > meanDepth(0) ? 1 : 0;
    std::vector<Rgba> members;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (group[i] == fill)
            members.push_back(pixels[i].colour);
    return MedianColour(members);
}

/// The tallest run of rows holding letter pixels, in pixels.
int TallestLine(const std::vector<char>& letters, int w, int h)
{
    // A row without letter pixels ends the run, so separate lines of text are not added up: runs
    // of 16 and 10 rows give 16.
    int tallest = 0, run = 0;
    for (int y = 0; y < h; ++y) {
        bool any = false;
        for (int x = 0; x < w && !any; ++x)
            any = letters[static_cast<std::size_t>(y * w + x)] != 0;
        run = any ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return tallest;
}

} // namespace

double RelativeLuminance(const Rgba& c)
{
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(const Rgba& a, const Rgba& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string WordMeasure::Describe() const
{
    char text[200];
    std::snprintf(text, sizeof text, "fill %s on %s: %.2f:1, needs %.1f:1 (%s words, %.0f points tall)",
                  Hex(fill).c_str(), Hex(ground).c_str(), ratio, required(), large() ? "large" : "small",
                  inkHeightPoints);
    return text;
}

WordMeasure MeasureWords(const RgbaPicture& withWords, const RgbaPicture& withoutWords, int x0, int y0, int w, int h,
                         double pixelsPerPoint)
{
    WordMeasure measure;
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    w = std::min(w, withWords.width - x0);
    h = std::min(h, withWords.height - y0);
    if (w <= 0 || h <= 0)
        return measure;
    const auto index = [w](int x, int y) { return static_cast<std::size_t>(y * w + x); };

    // `around` is the exact inverse of `letters`; passed to StepsToOutside it gives each
    // background pixel's distance to the nearest letter.
    std::vector<char> letters(static_cast<std::size_t>(w * h), 0), around(letters.size(), 0);
    int letterCount = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool changed = Differs(withWords.At(x0 + x, y0 + y), withoutWords.At(x0 + x, y0 + y));
            letters[index(x, y)] = changed;
            around[index(x, y)] = !changed;
            letterCount += changed;
        }
    if (letterCount < 4)
        return measure;
    measure.found = true;
    measure.letterShare = double(letterCount) / double(w * h);

    // The fill: of the letters' two colours (fill and outline, or fill and its soft edge) the one lying deeper
    // inside the strokes; an outline rims them, though it may fill a narrow counter.
    const std::vector<int> depth = StepsToOutside(letters, w, h);
    measure.fill = DeeperOfTwoColours(withWords, letters, depth, x0, y0, w, h);

    // The ground: the picture without the words in a thin ring just outside the letters.
    const int ring = std::max(2, int(std::lround(3 * pixelsPerPoint)));
    // The ring is three points wide but at least two pixels: 6 pixels at 2 pixels a point, 2 at
    // 0.5.
    const std::vector<int> distance = StepsToOutside(around, w, h);
    std::vector<Rgba> ground;
    std::vector<double> ratios;
    int seeThrough = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = distance[index(x, y)];
            if (!around[index(x, y)] || d > ring)
                continue;
            const Rgba& pixel = withoutWords.At(x0 + x, y0 + y);
            ground.push_back(Over(pixel, 0));
            seeThrough += pixel.a < 0.5;
            // An opaque pixel gives the same contrast twice. Behind a white fill a fully
            // transparent one gives 21 over black and 1 over white, so 1 counts.
            ratios.push_back(std::min(ContrastRatio(Over(measure.fill, 0), Over(pixel, 0)),
                                      ContrastRatio(Over(measure.fill, 1), Over(pixel, 1))));
        }
    // Words that changed every pixel of the box leave no ring to compare with, so the measure is
    // withdrawn.
    if (ratios.empty()) {
        measure.found = false;
        return measure;
    }
    measure.ground = MedianColour(ground);
    measure.seeThroughShare = double(seeThrough) / double(ratios.size());
    // Takes the contrast a tenth of the way up instead of the minimum, so a few stray pixels do
    // not decide. Of 200 ratios it is the one at index 20, which the 180 from there on reach.
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
    measure.ratio = ratios[ratios.size() / 10];

    // How tall the letters stand: the rows of pixels of the fill's colour.
    std::vector<char> filled(letters.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba& p = withWords.At(x0 + x, y0 + y);
            // An outline of another colour is left out, as it would make the letters look taller
            // and could earn them the lower requirement.
            filled[index(x, y)] = letters[index(x, y)] && std::abs(p.r - measure.fill.r) < 0.15 &&
                                  std::abs(p.g - measure.fill.g) < 0.15 && std::abs(p.b - measure.fill.b) < 0.15;
        }
    // At 2 pixels a point 54 rows make 27 points, just enough to count as large and need only 3:1.
    measure.inkHeightPoints = TallestLine(filled, w, h) / pixelsPerPoint;
    return measure;
}

} // namespace testsupport
