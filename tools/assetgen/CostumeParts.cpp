/*
 * Draws small pieces straight onto the canvas's cairo context at the coordinates given. limb,
 * twinkle and flower paint themselves, while starPath only adds an outline that the caller must
 * colour and fill. Line width and cap stay set on the context afterwards, so later strokes should
 * set their own.
 */
#include "CostumeParts.h"

#include <cmath>

namespace assetgen {

void limb(const Canvas& c, double x0, double y0, double x1, double y1, double width, const Rgb& colour)
{
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Round caps reach half the width past both ends: a limb of width 10 and length 20 is 30 long.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    c.setColour(colour);
    cairo_stroke(cr);
}

void starPath(const Canvas& c, double cx, double cy, double r)
{
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        // Points alternate between r and 0.45 r, 36 degrees apart, starting at the top.
        const double len = i % 2 ? r * 0.45 : r;
        cairo_line_to(cr, cx + std::cos(angle) * len, cy + std::sin(angle) * len);
    }
    cairo_close_path(cr);
}

void twinkle(const Canvas& c, double cx, double cy, double r, const Rgb& colour)
{
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points lie close to the centre, which pulls each side inwards between the tips.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    c.setColour(colour);
    cairo_fill_preserve(cr);
    c.setColour(colour.darker(0.45));
    cairo_set_line_width(cr, std::max(0.8, r * 0.1));
    cairo_stroke(cr);
    c.circle(cx, cy, r * 0.16); // its bright heart
    c.setColour(Rgb{1, 1, 1});
    cairo_fill(cr);
}

void flower(const Canvas& c, double cx, double cy, double r, const Rgb& petals)
{
    cairo_t* cr = c.cr();
    for (int i = 0; i < 5; ++i) {
        const double angle = -M_PI / 2 + i * 2 * M_PI / 5;
        // Petals of 0.45 r centred at 0.55 r reach exactly r.
        c.circle(cx + std::cos(angle) * r * 0.55, cy + std::sin(angle) * r * 0.55, r * 0.45);
    }
    c.setColour(petals);
    cairo_fill_preserve(cr);
    c.setColour(petals.darker(0.3));
    cairo_set_line_width(cr, std::max(0.6, r * 0.08));
    cairo_stroke(cr);
    c.circle(cx, cy, r * 0.32);
    c.setColour(Rgb{1.0, 0.8, 0.2});
    cairo_fill(cr);
}

Rgb partColour(const Costume& costume, const std::string& part, const Rgb& otherwise)
{
    const std::string hex = costume.part(part, "");
    // An empty string stands for a part the costume does not set.
    return hex.empty() ? otherwise : Rgb::parse(hex);
}

} // namespace assetgen
