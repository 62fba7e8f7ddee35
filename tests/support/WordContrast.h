#pragma once

// How well words read against what lies behind them, measured on pixels: the same picture (or screen) drawn with
// and without the words. The pixels that change are the letters (with their outline, if any); the colour deep
// inside their strokes is the letters' fill; the pixels just outside the changed ones, in the picture without
// the words, are what the letters stand on. The outline counts as part of the letters, not as their background:
// the fill alone must stand out from the ground.

#include <string>
#include <vector>

namespace testsupport {

/// A straight (not premultiplied) colour, channels 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

/// A picture in memory, row by row from the top left.
struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;

    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

/// The relative luminance of WCAG 2 (sRGB channels linearised, weighted 0.2126, 0.7152, 0.0722).
double RelativeLuminance(const Rgba& colour);
/// WCAG 2's contrast ratio, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 to 21.
double ContrastRatio(const Rgba& a, const Rgba& b);

/// WCAG AA: 4.5:1 for text, 3:1 for large text (18 pt, or 14 pt bold). Every word we draw is bold, and the
/// 720 points of our design span a phone held upright, about 360 CSS pixels: a point is half a CSS pixel, so
/// 14 pt bold (18.7 CSS pixels) is a letter size of 37 points, whose capitals and digits stand 0.72 of it,
/// 27 points, tall. Letters whose tallest line of ink is that tall count as large.
constexpr double kLargeInkHeightPoints = 27.0;
constexpr double kAaRatio = 4.5;
constexpr double kAaLargeRatio = 3.0;

struct WordMeasure {
    bool found = false;         ///< some letters were there
    Rgba fill;                  ///< the colour deep inside the letters' strokes
    Rgba ground;                ///< the median colour around them
    double ratio = 0;           ///< contrast of the fill with the ground: 90 % of the pixels around reach it
    double inkHeightPoints = 0; ///< the tallest line of letters, in points
    double seeThroughShare = 0; ///< share of the pixels around the letters that the picture leaves see-through
    double letterShare = 0;     ///< share of the box that the words changed
    bool large() const { return inkHeightPoints >= kLargeInkHeightPoints; }
    double required() const { return large() ? kAaLargeRatio : kAaRatio; }
    bool reads() const { return ratio >= required(); }
    std::string Describe() const;
};

/// Measures the words that `withWords` adds to `withoutWords` (same size) inside the box (x, y, w, h) of both,
/// at `pixelsPerPoint` pixels a design point. See-through pixels around the letters are judged over black and
/// over white, the worse of the two.
WordMeasure MeasureWords(const RgbaPicture& withWords, const RgbaPicture& withoutWords, int x, int y, int w, int h,
                         double pixelsPerPoint);

} // namespace testsupport
