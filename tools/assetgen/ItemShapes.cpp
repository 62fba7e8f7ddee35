// The falling items and the small round shapes.
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {
const Rgb kInk{0.15, 0.1, 0.1};
const Rgb kWhite{1, 1, 1};
} // namespace

// The band is stroked twice on the same circle, a wide dark line and then a narrower one in the
// item's colour, which leaves a dark rim on both sides. In a 100 by 100 box r is 40: the lines are
// 12.8 and 8 wide, so each rim is 2.4.
void drawRing(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    double r = std::min(a.w, a.h) * 0.4;
    double cx = a.w / 2, cy = a.h / 2;
    cairo_set_line_width(cr, r * 0.32);
    c.circle(cx, cy, r * 0.82);
    c.setColour(a.colour.darker(0.35));
    cairo_stroke(cr);
    cairo_set_line_width(cr, r * 0.2);
    // cairo_stroke consumed the path, so the circle has to be laid again.
    c.circle(cx, cy, r * 0.82);
    c.setColour(a.colour);
    cairo_stroke(cr);
    // the stone on top
    c.circle(cx, cy - r * 0.86, r * 0.22);
    c.setColour(Rgb{0.6, 0.9, 1.0});
    cairo_fill_preserve(cr);
    c.setColour(kWhite);
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    cairo_stroke(cr);
}

// A triangle with its tip at the top middle, clear at the tip and 0.9 opaque at its base, so the
// tail fades out upwards.
void drawTail(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, 0, a.h);
    cairo_pattern_add_color_stop_rgba(grad, 0, a.colour.r, a.colour.g, a.colour.b, 0.0);
    cairo_pattern_add_color_stop_rgba(grad, 1, a.colour.r, a.colour.g, a.colour.b, 0.9);
    cairo_move_to(cr, a.w / 2, 0);
    cairo_line_to(cr, a.w * 0.85, a.h);
    cairo_line_to(cr, a.w * 0.15, a.h);
    cairo_close_path(cr);
    cairo_set_source(cr, grad);
    cairo_fill(cr);
    // The context holds its own reference to the pattern until another source is set; this gives
    // up only the one from the create call.
    cairo_pattern_destroy(grad);
}

void drawToken(const Canvas& c, const ShapeArgs& a)
{
    double r = std::min(a.w, a.h) * 0.45;
    c.circle(a.w / 2, a.h / 2, r);
    c.setColour(a.colour);
    cairo_fill_preserve(c.cr());
    c.setColour(kWhite);
    cairo_set_line_width(c.cr(), r * 0.12);
    cairo_stroke(c.cr());
    captionText(c, a, kWhite, kInk, r * 0.1);
}

void drawHeart(const Canvas& c, const ShapeArgs& a)
{
    double size = std::min(a.w, a.h) * 0.9;
    c.heartPath(a.w / 2, a.h * 0.52, size);
    c.setColour(a.colour);
    cairo_fill_preserve(c.cr());
    c.setColour(a.colour.darker(0.4));
    cairo_set_line_width(c.cr(), std::max(1.0, size * 0.05));
    cairo_stroke(c.cr());
    // A translucent highlight at the upper left; it goes on before the caption so that it cannot
    // veil the letters.
    c.circle(a.w * 0.38, a.h * 0.38, size * 0.08);
    c.setColour(kWhite, 0.7);
    cairo_fill(c.cr());
    captionText(c, a, kWhite, kInk, size * 0.03);
}

// Three flame tongues share one base line, and the ball is painted over it. The tips stand 2 r
// above the ball's centre: in a 100 by 100 box r is 30 and the centre is at 60, so they just touch
// the top edge.
void drawFireball(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    double r = std::min(a.w, a.h) * 0.3;
    double cx = a.w / 2, cy = a.h * 0.6;
    // flame tongues trailing upwards
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx - r * 0.9, cy);
        // `i` leans the tongue: its tip lies half a radius left of the centre, on it, or half a
        // radius right. All three run the same way round, so under cairo's default winding rule
        // their overlaps stay filled.
        cairo_curve_to(cr, cx - r * 0.6 + i * r * 0.4, cy - r * 1.6, cx + i * r * 0.5, cy - r * 2.0, cx + i * r * 0.5,
                       cy - r * 2.0);
        cairo_curve_to(cr, cx + i * r * 0.5, cy - r * 1.2, cx + r * 0.9, cy - r * 0.6, cx + r * 0.9, cy);
        cairo_close_path(cr);
    }
    c.setColour(a.colour);
    cairo_fill(cr);
    cairo_pattern_t* grad = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(grad, 0, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgb(grad, 0.6, 1, 0.8, 0.2);
    // The outermost stop is the flame's own colour, so the ball's rim melts into the tongues.
    cairo_pattern_add_color_stop_rgb(grad, 1, a.colour.r, a.colour.g, a.colour.b);
    c.circle(cx, cy, r);
    cairo_set_source(cr, grad);
    cairo_fill(cr);
    cairo_pattern_destroy(grad);
}

void drawBook(const Canvas& c, const ShapeArgs& a)
{
    double w = a.w * 0.7, h = a.h * 0.8;
    double x = (a.w - w) / 2, y = (a.h - h) / 2;
    c.fillRoundRect(x, y, w, h, w * 0.08, a.colour, a.colour.darker(0.45), std::max(1.0, w * 0.05));
    c.fillRoundRect(x, y, w * 0.16, h, 2, a.colour.darker(0.3), Rgb{}, 0); // spine
    // The heart sits in the middle of the cover that the spine leaves free: with a box 100 wide
    // the cover spans 15 to 85 and the spine ends at 26.2, which puts the centre at 55.6.
    c.heartPath(x + w * 0.58, y + h * 0.5, w * 0.5);
    c.setColour(Rgb{1, 0.9, 0.95});
    cairo_fill(c.cr());
}

void drawDot(const Canvas& c, const ShapeArgs& a)
{
    double r = std::min(a.w, a.h) / 2;
    cairo_pattern_t* grad = cairo_pattern_create_radial(a.w / 2, a.h / 2, 0, a.w / 2, a.h / 2, r);
    cairo_pattern_add_color_stop_rgba(grad, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(grad, 0.4, a.colour.r, a.colour.g, a.colour.b, 0.9);
    // Alpha reaches zero exactly at the circle's radius, so the dot has no visible edge.
    cairo_pattern_add_color_stop_rgba(grad, 1, a.colour.r, a.colour.g, a.colour.b, 0);
    c.circle(a.w / 2, a.h / 2, r);
    cairo_set_source(c.cr(), grad);
    cairo_fill(c.cr());
    cairo_pattern_destroy(grad);
}

void drawGlow(const Canvas& c, const ShapeArgs& a)
{
    drawDot(c, a);
    cairo_t* cr = c.cr();
    double r = std::min(a.w, a.h) / 2;
    c.setColour(kWhite, 0.8);
    cairo_set_line_width(cr, std::max(1.0, r * 0.04));
    for (int i = 0; i < 8; ++i) {
        double angle = i * M_PI / 4;
        // Even rays, along the axes, are long and the diagonal ones short: 47.5 and 30 in a 100 by
        // 100 box.
        double len = (i % 2 ? 0.6 : 0.95) * r;
        cairo_move_to(cr, a.w / 2, a.h / 2);
        cairo_line_to(cr, a.w / 2 + std::cos(angle) * len, a.h / 2 + std::sin(angle) * len);
    }
    // All eight rays are one path stroked once; stroked singly, their translucent white would
    // build up where they meet.
    cairo_stroke(cr);
}

} // namespace assetgen
