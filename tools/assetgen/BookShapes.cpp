// The love bar, the love book and the love interests' portraits.
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {
// Paints placeholder pictures for the love bar, its book and the portraits, each filling the box
// from (0, 0) to (a.w, a.h) in points. Sizes are shares of that box, so a picture keeps its
// proportions at other sizes. The main colour is a.colour, with tints from lighter and darker.
// Options come from a.look, which may be null, so it is checked before each read and a default
// stands in. Later paint covers earlier paint, so the order of calls within a function matters.
const Rgb kInk{0.12, 0.1, 0.1};
const Rgb kWhite{1, 1, 1};
} // namespace

namespace {
/// The bar pieces leave `inset` of their width clear on each side: the bar scales with the screen's height
/// while it stands at a fixed share of its picture's width from the screen's edge.
double inset(const ShapeArgs& a)
{
    // The share applies to each side: a width of 100 with an inset of 0.1 gives 10 here, and the
    // callers keep 80 for the piece.
    return a.look ? a.w * a.look->number("inset", 0.0) : 0.0;
}
} // namespace

void drawBar(const Canvas& c, const ShapeArgs& a)
{
    const double x = inset(a), w = a.w - 2 * x;
    c.fillRoundRect(x, 0, w, a.h, w / 2, a.colour, a.colour.lighter(0.3), std::max(1.0, w * 0.12));
}

void drawOutline(const Canvas& c, const ShapeArgs& a)
{
    const double x = inset(a), w = a.w - 2 * x;
    c.roundRect(x + 1, 1, w - 2, a.h - 2, w / 2);
    c.setColour(a.colour);
    cairo_set_line_width(c.cr(), std::max(2.0, w * 0.1));
    cairo_stroke(c.cr());
    // Runs from 1 to 9, so the two ends get no tick. At a height of 200 the ticks stand at 20, 40
    // and so on to 180, gathered in one path and stroked together.
    for (int i = 1; i < 10; ++i) { // tick marks every tenth
        double y = a.h * i / 10.0;
        cairo_move_to(c.cr(), x + w * 0.15, y);
        cairo_line_to(c.cr(), x + w * 0.35, y);
    }
    cairo_set_line_width(c.cr(), 2);
    cairo_stroke(c.cr());
}

void drawFill(const Canvas& c, const ShapeArgs& a)
{
    const double x = inset(a), w = a.w - 2 * x;
    cairo_pattern_t* grad = cairo_pattern_create_linear(x, 0, x + w, 0);
    Rgb hi = a.colour.lighter(0.4);
    cairo_pattern_add_color_stop_rgb(grad, 0, a.colour.r, a.colour.g, a.colour.b);
    cairo_pattern_add_color_stop_rgb(grad, 0.5, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(grad, 1, a.colour.r, a.colour.g, a.colour.b);
    c.roundRect(x, 0, w, a.h, w / 2);
    cairo_set_source(c.cr(), grad);
    cairo_fill(c.cr());
    cairo_pattern_destroy(grad);
}

void drawArrow(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    bool left = a.look && a.look->text("direction", "right") == "left";
    cairo_save(cr);
    if (left) {
        // Mirrors the arrow by mapping x to a.w - x. The shift must come before the flip, or the
        // arrow would land left of the picture.
        cairo_translate(cr, a.w, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 0, a.h * 0.3);
    cairo_line_to(cr, a.w * 0.55, a.h * 0.3);
    cairo_line_to(cr, a.w * 0.55, 0);
    cairo_line_to(cr, a.w, a.h / 2);
    cairo_line_to(cr, a.w * 0.55, a.h);
    cairo_line_to(cr, a.w * 0.55, a.h * 0.7);
    cairo_line_to(cr, 0, a.h * 0.7);
    cairo_close_path(cr);
    c.setColour(a.colour);
    cairo_fill_preserve(cr);
    c.setColour(kInk);
    cairo_set_line_width(cr, std::max(1.0, a.h * 0.05));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawBookmark(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, a.w, 0);
    cairo_line_to(cr, a.w, a.h);
    cairo_line_to(cr, a.w / 2, a.h * 0.8);
    cairo_line_to(cr, 0, a.h);
    cairo_close_path(cr);
    c.setColour(a.colour);
    cairo_fill(cr);
}

void drawOpenBook(const Canvas& c, const ShapeArgs& a)
{
    double b = std::max(2.0, a.w * 0.01);
    c.fillRoundRect(0, a.h * 0.04, a.w, a.h * 0.96, a.w * 0.04, Rgb{0.55, 0.2, 0.3}, kInk, b);
    // The pages span 4% to 49% and 51% to 96% of the width, so a strip of the cover shows between
    // them as the spine.
    c.fillRoundRect(a.w * 0.04, a.h * 0.07, a.w * 0.45, a.h * 0.86, a.w * 0.02, a.colour, a.colour.darker(0.3), b);
    c.fillRoundRect(a.w * 0.51, a.h * 0.07, a.w * 0.45, a.h * 0.86, a.w * 0.02, a.colour, a.colour.darker(0.3), b);
    captionText(c, a, kWhite, kInk, 0);
}

void drawPage(const Canvas& c, const ShapeArgs& a)
{
    double b = std::max(2.0, a.w * 0.015);
    c.fillRoundRect(0, 0, a.w, a.h, a.w * 0.04, a.colour.lighter(0.55), a.colour.darker(0.3), b);
    c.heartPath(a.w / 2, a.h * 0.42, a.w * 0.5);
    c.setColour(a.colour);
    cairo_fill(c.cr());
    captionText(c, a, a.colour.darker(0.5), kWhite, b * 0.5);
}

void drawPortrait(const Canvas& c, const ShapeArgs& a)
{
    int stage = a.look ? static_cast<int>(a.look->number("stage", 0)) : 0;
    double r = std::min(a.w, a.h) * 0.42;
    c.circle(a.w / 2, a.h / 2, r);
    // Stages 0, 1 and 2 lighten the colour by 0.55, 0.40 and 0.25. Stage 3 takes the full colour
    // and a golden ring.
    c.setColour(stage == 3 ? a.colour : a.colour.lighter(0.55 - 0.15 * stage));
    cairo_fill_preserve(c.cr());
    c.setColour(stage == 3 ? Rgb{1, 0.85, 0.2} : kWhite);
    cairo_set_line_width(c.cr(), r * 0.12);
    cairo_stroke(c.cr());
    captionText(c, a, kWhite, kInk, r * 0.06);
    // one filled heart per stage reached
    for (int i = 0; i < 3; ++i) {
        // The centres lie half a radius apart and the hearts are at most 0.45 of it wide, so they
        // do not touch. They come after the caption and cover it where they meet.
        c.heartPath(a.w / 2 + (i - 1) * r * 0.5, a.h * 0.74, r * 0.45);
        c.setColour(i < stage ? Rgb{1, 0.2, 0.35} : Rgb{0.4, 0.4, 0.4});
        cairo_fill(c.cr());
    }
}

} // namespace assetgen
