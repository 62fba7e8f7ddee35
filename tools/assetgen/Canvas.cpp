/*
 * Draws shapes and captions on a Cairo image in points, whatever the pixel density, by scaling the
 * context once at construction. The path helpers (roundRect, circle, ellipse, heartPath) only lay
 * a path for the caller to fill or stroke, while fillRoundRect and the text calls paint. A caption
 * enters through fitText, goes on to fitLines or text or is set there on two lines, and ends in
 * wordsPath followed by paintTextPath. The methods are const yet change the shared context:
 * colour, font and line width stay set after a call. groundUnder and contrastReached read painted
 * pixels back to judge how well words stand out.
 */
#include "Canvas.h"

#include "PngWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace assetgen {

Rgb Rgb::parse(const std::string& hex)
{
    // A wrong length or a missing # leaves all three at 128. Reading stops at the first bad pair,
    // so "#12zz34" gives 18, 128, 128.
    unsigned r = 128, g = 128, b = 128;
    if (hex.size() == 7 && hex[0] == '#')
        std::sscanf(hex.c_str() + 1, "%2x%2x%2x", &r, &g, &b);
    return Rgb{r / 255.0, g / 255.0, b / 255.0};
}

Rgb Rgb::lighter(double amount) const
{
    // Moves each channel by a share of its distance to 1: 0.3 lightened by 0.5 becomes 0.65, and
    // an amount of 1 gives white.
    return Rgb{r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount};
}

Rgb Rgb::darker(double amount) const
{
    return Rgb{r * (1 - amount), g * (1 - amount), b * (1 - amount)};
}

namespace {
// Undoes the sRGB curve of a channel in 0..1, since luminance is a weighted sum of linear light. A
// channel of 0.5 comes out near 0.21.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

double Rgb::luminance() const
{
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrastRatio(const Rgb& a, const Rgb& b)
{
    const double la = a.luminance(), lb = b.luminance();
    // The lighter colour goes on top, so the order of arguments does not matter. Black and white
    // give 1.05 / 0.05 = 21, and the added 0.05 keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int pixelsOf(int points, double scale)
{
    // At scale 1.5, 5 points are 7.5 pixels and become 8. The constructor's division turns 8 back
    // into 5 points.
    return static_cast<int>(std::ceil(points * scale));
}

Canvas::Canvas(int width, int height, double scale)
    : Canvas(Size{pixelsOf(width, scale), pixelsOf(height, scale)}, scale)
{}

// An empty size still gets a surface of one pixel, though width() and height() then report 0. The
// context is made from the surface, so m_surface must stay declared before m_cr.
Canvas::Canvas(const Size& pixels, double scale)
    : m_width(static_cast<int>(pixels.width / scale)), m_height(static_cast<int>(pixels.height / scale)),
      m_scale(scale),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, pixels.width), std::max(1, pixels.height))),
      m_cr(cairo_create(m_surface))
{
    if (scale != 1)
        cairo_scale(m_cr, scale, scale);
}

Canvas::~Canvas()
{
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

void Canvas::savePng(const std::string& path) const
{
    writePng(m_surface, path);
}

void Canvas::setColour(const Rgb& c, double alpha) const
{
    cairo_set_source_rgba(m_cr, c.r, c.g, c.b, alpha);
}

void Canvas::roundRect(double x, double y, double w, double h, double radius) const
{
    // Caps the radius at half the shorter side, so callers may pass a large one to get round ends:
    // 100 x 40 with a radius of 50 uses 20.
    radius = std::min({radius, w / 2, h / 2});
    // Without a fresh sub-path, cairo_arc would draw a line from the current point to the start of
    // the first corner.
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(m_cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(m_cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(m_cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cr);
}

void Canvas::fillRoundRect(double x, double y, double w, double h, double radius, const Rgb& fill, const Rgb& border,
                           double borderWidth) const
{
    // A stroke lies half on each side of its path. Moving the path in by half the border keeps the
    // whole border inside the rectangle: at width 100 and border 4 the path runs from 2 to 98.
    double inset = borderWidth / 2;
    roundRect(x + inset, y + inset, w - borderWidth, h - borderWidth, radius);
    setColour(fill);
    if (borderWidth > 0) {
        cairo_fill_preserve(m_cr);
        setColour(border);
        cairo_set_line_width(m_cr, borderWidth);
        cairo_stroke(m_cr);
    } else {
        cairo_fill(m_cr);
    }
}

std::vector<Rgb> Canvas::groundUnder(const Box& area) const
{
    // The box around the area's corners in pixels, whatever the current translation, turn and scale.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    // Bit 0 of the counter picks the right side and bit 1 the bottom. All four corners are needed
    // because a turned area can have its extremes at any of them.
    for (int corner = 0; corner < 4; ++corner) {
        double x = area.x + (corner & 1 ? area.w : 0), y = area.y + (corner & 2 ? area.h : 0);
        cairo_user_to_device(m_cr, &x, &y);
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(m_surface);
    const int width = cairo_image_surface_get_width(m_surface), height = cairo_image_surface_get_height(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    // One pixel a point: the pixel each point starts in.
    const double step = std::max(1.0, m_scale);
    // Clips the area to the surface, so that no read falls outside the pixel data. An area wholly
    // outside leaves the loops without a turn and the result empty.
    const int left = std::max(0, int(x0)), top = std::max(0, int(y0));
    const int right = std::min(width, int(x1)), bottom = std::min(height, int(y1));
    std::vector<Rgb> ground;
    size_t seen = 0;
    // Positions are worked out from the counter, not by adding to the last one, so rounding does
    // not build up. At scale 1.5 the offsets are 0, 1, 3, 4, 6.
    for (int row = 0, y = top; y < bottom; y = top + int(++row * step))
        for (int column = 0, x = left; x < right; x = left + int(++column * step)) {
            ++seen;
            // ARGB32 pixels are 32-bit words in the machine's byte order, so shifting the word
            // finds alpha at the top on any machine.
            const uint32_t argb = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            if (((argb >> 24) & 0xff) < 128)
                continue;
            // Cairo's colours are premultiplied: as they show over black.
            ground.push_back(Rgb{((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0, (argb & 0xff) / 255.0});
        }
    // Of 100 points looked at, 24 solid ones are dropped as too few and 25 are kept. Multiplying
    // also avoids a division when nothing was looked at.
    if (ground.size() * 4 < seen)
        ground.clear();
    return ground;
}

double contrastReached(const std::vector<Rgb>& ground, const Rgb& ink)
{
    // With no ground to judge against, the highest possible ratio is returned, so a minimum
    // contrast counts as met.
    if (ground.empty())
        return 21;
    std::vector<double> ratios;
    for (const Rgb& pixel : ground)
        ratios.push_back(contrastRatio(ink, pixel));
    // Puts in place only the ratio at one twentieth of the sorted order, without sorting the rest.
    // For 100 pixels that is index 5, with five ratios at or below it; under 20 pixels it is the
    // lowest.
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 20, ratios.end());
    return ratios[ratios.size() / 20];
}

void Canvas::circle(double cx, double cy, double r) const
{
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(m_cr);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) const
{
    // The scale is undone before the caller strokes, so the line keeps an even width; the path
    // itself outlives the restore. Both radii must be non-zero, because Cairo rejects a zero scale
    // and leaves the context in an error state.
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    cairo_scale(m_cr, rx, ry);
    circle(0, 0, 1);
    cairo_restore(m_cr);
}

void Canvas::heartPath(double cx, double cy, double size) const
{
    // The point at the bottom lies 0.9 s below the centre and the notch 0.45 s above it. The
    // control points at 1.5 s only pull the curve, which stays within s on either side.
    double s = size / 2;
    cairo_new_sub_path(m_cr);
    cairo_move_to(m_cr, cx, cy + s * 0.9);
    cairo_curve_to(m_cr, cx - s * 1.5, cy - s * 0.1, cx - s * 0.7, cy - s * 1.2, cx, cy - s * 0.45);
    cairo_curve_to(m_cr, cx + s * 0.7, cy - s * 1.2, cx + s * 1.5, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(m_cr);
}

namespace {

/// The bold face with the characters of a language: Debian's Noto CJK for Japanese and the two Chinese
/// scripts, DejaVu for the Latin captions.
const char* fontFamily(const std::string& lang)
{
    if (lang == "JP")
        return "Noto Sans CJK JP";
    if (lang == "TW")
        return "Noto Sans CJK TC";
    if (lang == "ZH")
        return "Noto Sans CJK SC";
    return "DejaVu Sans";
}

/// Byte offsets where a caption may break into two lines: at spaces and slashes, or between any two
/// characters of a text without spaces that is not plain ASCII (Chinese and Japanese break anywhere).
std::vector<size_t> breakPoints(const std::string& s)
{
    std::vector<size_t> points;
    bool ascii = true;
    for (unsigned char c : s)
        ascii = ascii && c < 0x80;
    for (size_t i = 1; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // A break at a space leaves the space to the second part, where fitText trims it off; a
        // slash stays with the first. "AB CD" breaks at 2 and "AB/CD" at 3.
        if (s[i] == ' ' || s[i - 1] == '/')
            points.push_back(i);
        else if (!ascii && (c & 0xC0) != 0x80 && s.find(' ') == std::string::npos)
            points.push_back(i);
    }
    return points;
}

std::string trimmed(const std::string& s)
{
    const size_t first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

/// While it lives, the context measures and places letters as at one pixel per point. Font metrics are hinted
/// to whole device pixels, so at 2x they come out a little apart from the 1x picture's and the words would be
/// a shade larger or smaller there; placed by the 1x metrics they land at exactly their places times the scale.
class OnePixelPerPoint {
public:
    OnePixelPerPoint(cairo_t* cr, double scale) : m_cr(cr), m_scaled(scale != 1)
    {
        if (!m_scaled)
            return;
        // Only the scaling part of the matrix is divided; the translation stays. The destructor
        // puts back the matrix saved here, so any change made to it in between is lost.
        cairo_get_matrix(cr, &m_matrix);
        cairo_matrix_t onePixel = m_matrix;
        onePixel.xx /= scale;
        onePixel.yx /= scale;
        onePixel.xy /= scale;
        onePixel.yy /= scale;
        cairo_set_matrix(cr, &onePixel);
    }
    ~OnePixelPerPoint()
    {
        if (m_scaled)
            cairo_set_matrix(m_cr, &m_matrix);
    }
    OnePixelPerPoint(const OnePixelPerPoint&) = delete;
    OnePixelPerPoint& operator=(const OnePixelPerPoint&) = delete;

private:
    cairo_t* m_cr;
    bool m_scaled;
    cairo_matrix_t m_matrix{};
};

} // namespace

cairo_text_extents_t Canvas::measure(const std::string& s) const
{
    const OnePixelPerPoint metrics(m_cr, m_scale);
    cairo_text_extents_t ext;
    cairo_text_extents(m_cr, s.c_str(), &ext);
    return ext;
}

cairo_font_extents_t Canvas::fontMetrics() const
{
    const OnePixelPerPoint metrics(m_cr, m_scale);
    cairo_font_extents_t font;
    cairo_font_extents(m_cr, &font);
    return font;
}

void Canvas::wordsPath(const std::string& s, double x, double y) const
{
    // As cairo_text_path does: the origin as the path holds it, in its fixed-point device coordinates.
    cairo_new_path(m_cr);
    // Setting the point and reading it back rounds it to the precision the path can hold.
    cairo_move_to(m_cr, x, y);
    cairo_get_current_point(m_cr, &x, &y);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    {
        // The block ends the 1x metrics before the outlines are made. The glyph positions are in
        // points, so they hold under the restored matrix too.
        const OnePixelPerPoint metrics(m_cr, m_scale);
        cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(m_cr), x, y, s.c_str(), -1, &glyphs, &count, nullptr,
                                         nullptr, nullptr);
    }
    // The outlines come from the font at the full scale, so the letters stay sharp.
    cairo_glyph_path(m_cr, glyphs, count);
    // Cairo allocated the array because glyphs was null on entry, so it has to be released with
    // Cairo's own call.
    cairo_glyph_free(glyphs);
}

void Canvas::text(const std::string& s, double cx, double cy, double maxW, double maxH, const Rgb& fill,
                  const Rgb& outline, double outlineWidth, const std::string& lang) const
{
    if (s.empty() || maxW <= 0 || maxH <= 0)
        return;
    cairo_select_font_face(m_cr, fontFamily(lang), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(m_cr, 100);
    cairo_text_extents_t ext = measure(s);
    // Words 400 wide and 80 high at size 100, in a box of 200 x 60, give the smaller of 0.5 and
    // 0.75, so size 50. A roomy box makes the letters grow past 100 in the same way.
    double fit = std::min(maxW / std::max(1.0, ext.width), maxH / std::max(1.0, ext.height));
    double size = std::max(4.0, 100 * fit);
    cairo_set_font_size(m_cr, size);
    ext = measure(s);
    // Centres the ink itself, not the advance width. The bearings lead from the origin to the
    // ink's top left corner, and y_bearing is negative above the baseline: height 40 and bearing
    // -38 around cy 50 put the baseline at 68 and the ink from 30 to 70.
    double x = cx - ext.width / 2 - ext.x_bearing;
    double y = cy - ext.height / 2 - ext.y_bearing;
    wordsPath(s, x, y);
    paintTextPath(fill, outline, outlineWidth);
}

void Canvas::paintTextPath(const Rgb& fill, const Rgb& outline, double outlineWidth) const
{
    // The path must still be cleared, or the hidden letters would join the next shape drawn.
    if (m_lettersHidden) {
        cairo_new_path(m_cr);
        return;
    }
    // The outline goes under the fill, which covers its inner half, so only half the width shows
    // around the letters. Round joins keep sharp corners from growing spikes.
    if (outlineWidth > 0) {
        setColour(outline);
        cairo_set_line_width(m_cr, outlineWidth);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(m_cr);
    }
    setColour(fill);
    cairo_fill(m_cr);
}

void Canvas::fitText(const std::string& s, const Box& area, const Rgb& fill, const Rgb& outline, double outlineWidth,
                     const std::string& lang) const
{
    if (s.empty() || area.empty())
        return;
    if (s.find('\n') != std::string::npos) { // the caption sets its own lines
        std::vector<std::string> lines;
        // Running up to and including s.size() keeps an empty last line: "a\n" gives "a" and an
        // empty line, which still takes up height.
        for (size_t from = 0, to = 0; from <= s.size(); from = to + 1) {
            to = std::min(s.find('\n', from), s.size());
            lines.push_back(trimmed(s.substr(from, to - from)));
        }
        fitLines(lines, area, fill, outline, outlineWidth, lang);
        return;
    }
    // The outline grows the letters by half its width on every side.
    const double maxW = area.w - outlineWidth, maxH = area.h - outlineWidth;
    if (maxW <= 1 || maxH <= 1)
        return;
    cairo_select_font_face(m_cr, fontFamily(lang), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(m_cr, 100);
    const cairo_font_extents_t font = fontMetrics();
    auto width = [&](const std::string& line) { return std::max(1.0, measure(line).width); };
    const cairo_text_extents_t one = measure(s);
    double bestScale = std::min(maxW / std::max(1.0, one.width), maxH / std::max(1.0, one.height));
    std::string first = s, second;
    const double lineHeight = font.ascent + font.descent;
    for (size_t at : breakPoints(s)) {
        const std::string a = trimmed(s.substr(0, at)), b = trimmed(s.substr(at));
        if (a.empty() || b.empty())
            continue;
        // Scales are relative to size 100. The longer half sets the width, and two full line
        // heights must fit the height.
        const double scale = std::min(maxW / std::max(width(a), width(b)), maxH / (2 * lineHeight));
        // A later break must beat the best so far by 15% as well. From 0.30 on one line, a break
        // at 0.40 is taken, but a following one at 0.44 is not, as it would need more than 0.46.
        if (scale > bestScale * 1.15) { // two lines only for clearly larger letters
            bestScale = scale;
            first = a;
            second = b;
        }
    }
    const double cx = area.x + area.w / 2, cy = area.y + area.h / 2;
    if (second.empty()) {
        text(s, cx, cy, maxW, maxH, fill, outline, outlineWidth, lang);
        return;
    }
    const double size = 100 * bestScale, line = lineHeight * bestScale;
    for (int i = 0; i < 2; ++i) {
        const std::string& words = i == 0 ? first : second;
        cairo_set_font_size(m_cr, size);
        const cairo_text_extents_t ext = measure(words);
        // The two lines fill one line height above and one below the centre. With a line of 20, an
        // ascent of 16 and cy 50, the baselines are 46 and 66.
        const double baseline = cy - line + font.ascent * bestScale + i * line;
        wordsPath(words, cx - ext.width / 2 - ext.x_bearing, baseline);
        paintTextPath(fill, outline, outlineWidth);
    }
}

void Canvas::fitLines(const std::vector<std::string>& lines, const Box& area, const Rgb& fill, const Rgb& outline,
                      double outlineWidth, const std::string& lang) const
{
    const double maxW = area.w - outlineWidth, maxH = area.h - outlineWidth;
    if (lines.empty() || maxW <= 1 || maxH <= 1)
        return;
    cairo_select_font_face(m_cr, fontFamily(lang), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // The letters' own reach above and below the baseline, not the face's line height: the CJK faces leave
    // half a line of air that a small caption cannot spare.
    double widest = 1, above = 1, below = 0, pitch = 0, block = 0;
    // Returns the factor by which the block could grow and still fit, and leaves the measurements
    // of that size in the captured variables. They start at 1 for width and height above, so empty
    // lines cannot cause a division by zero.
    auto measureAt = [&](double size) {
        cairo_set_font_size(m_cr, size);
        widest = 1;
        above = 1;
        below = 0;
        for (const std::string& line : lines) {
            const cairo_text_extents_t ext = measure(line);
            widest = std::max(widest, ext.width);
            above = std::max(above, -ext.y_bearing);
            below = std::max(below, ext.height + ext.y_bearing);
        }
        // The gap between lines is 12% of the letters' reach. With 24 above and 6 below, the pitch
        // is 33.6 and three lines take 67.2 + 30 = 97.2.
        pitch = (above + below) * 1.12;
        block = pitch * double(lines.size() - 1) + above + below;
        return std::min(maxW / widest, maxH / block);
    };
    // Hinted letters do not grow quite in step with the size: shrink until the measured block fits.
    double size = 100 * measureAt(100);
    for (int i = 0; i < 4; ++i) {
        const double fit = measureAt(size);
        if (fit >= 1)
            break;
        // Goes 1% below the computed size so that the next measurement is likely to pass; a fit of
        // 0.98 shrinks the size by about 3%.
        size *= fit * 0.99;
    }
    // If the loop ran out after a shrink, the measurements belong to the size before it. Measuring
    // again brings them, and the font size set on the context, in line with what is drawn.
    measureAt(size);
    const double cx = area.x + area.w / 2, top = area.y + area.h / 2 - block / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        const cairo_text_extents_t ext = measure(lines[i]);
        // The first baseline lies below the block's top by the tallest reach of any line, so no
        // letter rises above the block.
        wordsPath(lines[i], cx - ext.width / 2 - ext.x_bearing, top + above + double(i) * pitch);
        paintTextPath(fill, outline, outlineWidth);
    }
}

} // namespace assetgen
