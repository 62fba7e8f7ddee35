// A Cairo image surface with the few drawing helpers the placeholder shapes share.
#pragma once

#include "Catalogue.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

struct Rgb {
    double r = 0.5, g = 0.5, b = 0.5;

    static Rgb parse(const std::string& hex); // "#rrggbb"; grey when malformed
    Rgb lighter(double amount) const;         // towards white, 0..1
    Rgb darker(double amount) const;          // towards black, 0..1
    double luminance() const;                 // WCAG 2's relative luminance, 0..1
    bool operator==(const Rgb&) const = default;
};

/// WCAG 2's contrast ratio of two colours, 1 to 21.
double contrastRatio(const Rgb& a, const Rgb& b);
/// The contrast with `ink` that 19 pixels in 20 of `ground` reach.
double contrastReached(const std::vector<Rgb>& ground, const Rgb& ink);

/// The pixels `points` take at `scale`, a part of a pixel counting as a whole one.
int pixelsOf(int points, double scale);

class Canvas {
public:
    /// A width x height picture in points, drawn at `scale` pixels per point: every drawing call takes points,
    /// so the same drawing at scale 2 is the picture at twice the pixels, sharp, with the same geometry. A size
    /// that is not a whole number of pixels at the scale (an odd one at 1.5) is rounded up: the last column or
    /// row is part see-through, and the engine, rounding the picture's points down, shows the same points.
    Canvas(int width, int height, double scale = 1);
    /// A picture of exactly `pixels`, drawn at `scale` pixels per point (a packed sheet).
    Canvas(const Size& pixels, double scale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }   // in points, rounded down
    int height() const { return m_height; } // in points, rounded down

    /// Writes the surface (width x height times scale pixels, rounded up) as PNG; throws std::runtime_error on
    /// failure.
    void savePng(const std::string& path) const;

    void setColour(const Rgb& c, double alpha = 1.0) const;
    /// While set, words are laid out and measured but their letters not painted: the same picture without its
    /// words, for checks that measure what the words stand on.
    void setLettersHidden(bool hidden) { m_lettersHidden = hidden; }
    /// Strokes the current text path with the outline (if any), then fills it.
    void paintTextPath(const Rgb& fill, const Rgb& outline, double outlineWidth) const;
    void roundRect(double x, double y, double w, double h, double radius) const;
    void fillRoundRect(double x, double y, double w, double h, double radius, const Rgb& fill, const Rgb& border,
                       double borderWidth) const;
    /// What is drawn in `area` (points) so far, over black, one pixel a point (every other at 2x, two of every
    /// three at 1.5x, so that every density sees the same points); empty where three quarters of it or more are
    /// still see-through.
    std::vector<Rgb> groundUnder(const Box& area) const;
    void circle(double cx, double cy, double r) const;
    /// An ellipse's path, its radii along the axes.
    void ellipse(double cx, double cy, double rx, double ry) const;
    void heartPath(double cx, double cy, double size) const; // size = full width
    /// Bold text centred on (cx, cy), shrunk to fit maxW x maxH, with a dark outline.
    void text(const std::string& s, double cx, double cy, double maxW, double maxH, const Rgb& fill, const Rgb& outline,
              double outlineWidth = 0, const std::string& lang = {}) const;
    /// Words measured into `area` (outline included): on one line or, where that gives larger letters, on
    /// two; shrunk until they fit, never cut. `lang` (JP, ZH, TW) picks the font that has its characters.
    void fitText(const std::string& s, const Box& area, const Rgb& fill, const Rgb& outline, double outlineWidth,
                 const std::string& lang = {}) const;
    /// Lines of words at one size, the largest that fits `area`, each centred, close together as one block.
    void fitLines(const std::vector<std::string>& lines, const Box& area, const Rgb& fill, const Rgb& outline,
                  double outlineWidth, const std::string& lang = {}) const;

private:
    // Letters are measured and placed as at one pixel per point, whatever the scale (see Canvas.cpp).
    cairo_text_extents_t measure(const std::string& s) const;
    cairo_font_extents_t fontMetrics() const;
    /// A new path of the words with their origin at (x, y).
    void wordsPath(const std::string& s, double x, double y) const;

    int m_width;
    int m_height;
    double m_scale;
    bool m_lettersHidden = false;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

} // namespace assetgen
