// Frame-animation effects: the explosion and the heart sparkle. The frame index
// decides the stage, so the strips read as an animation.
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

void drawExplosion(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    double t = a.progress();
    double cx = a.w / 2, cy = a.h * 0.55;
    // The burst grows from 0.15 of the shorter side at t = 0 to 0.45 at t = 1.
    double r = std::min(a.w, a.h) * (0.15 + 0.3 * t);
    int spikes = 12;
    for (int i = 0; i < spikes * 2; ++i) {
        double angle = i * M_PI / spikes;
        // Each spike takes two points, a tip at r and a notch at 0.6 r, so the 24 points lie 15
        // degrees apart.
        double len = (i % 2 ? 0.6 : 1.0) * r;
        double x = cx + std::cos(angle) * len, y = cy + std::sin(angle) * len;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // The burst fades to 0.4 opacity at t = 1 and its core to 0.3, so neither vanishes completely.
    c.setColour(a.colour, 1.0 - 0.6 * t);
    cairo_fill(cr);
    c.circle(cx, cy, r * 0.45);
    c.setColour(Rgb{1, 0.95, 0.5}, 1.0 - 0.7 * t);
    cairo_fill(cr);
    // The frame number is drawn counting from 1.
    c.text(std::to_string(a.frame + 1), a.w * 0.1, a.h * 0.08, a.w * 0.1, a.h * 0.08, Rgb{1, 1, 1}, Rgb{}, 2);
}

void drawSparkle(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    double t = a.progress();
    for (int i = 0; i < 5; ++i) {
        double x = a.w * (0.15 + 0.175 * i);
        // The sparkles rise from 0.7 to 0.3 of the height as t goes from 0 to 1, and every second
        // one sits a tenth lower. Meanwhile r shrinks to 60%.
        double y = a.h * (0.7 - 0.4 * t) + (i % 2) * a.h * 0.1;
        double r = a.h * 0.22 * (1.0 - 0.4 * t);
        cairo_move_to(cr, x, y - r);
        cairo_line_to(cr, x + r * 0.3, y);
        cairo_line_to(cr, x, y + r);
        cairo_line_to(cr, x - r * 0.3, y);
        cairo_close_path(cr);
        // A second, flat diamond crosses the upright one. All five pairs gather in one path,
        // painted after the loop.
        cairo_move_to(cr, x - r, y);
        cairo_line_to(cr, x, y + r * 0.3);
        cairo_line_to(cr, x + r, y);
        cairo_line_to(cr, x, y - r * 0.3);
        cairo_close_path(cr);
    }
    c.setColour(a.colour, 1.0 - 0.4 * t);
    cairo_fill_preserve(cr);
    c.setColour(a.colour.darker(0.4), 1.0 - 0.4 * t);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    c.text(std::to_string(a.frame + 1), a.w * 0.06, a.h * 0.12, a.w * 0.08, a.h * 0.16, Rgb{1, 1, 1}, Rgb{}, 1);
}

} // namespace assetgen
