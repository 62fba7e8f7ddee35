// Background pieces of the day and night scenes.
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {
const Rgb kInk{0.12, 0.1, 0.1};
const Rgb kWhite{1, 1, 1};
} // namespace

// Fills the area with a vertical gradient, from the shape's colour at the top to the look's
// "bottom" colour, or white where that is not given. The caption comes last so that it lies on the
// sky.
void drawSky(const Canvas& c, const ShapeArgs& a)
{
    Rgb bottom = a.look ? Rgb::parse(a.look->text("bottom", "#ffffff")) : kWhite;
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, 0, a.h);
    cairo_pattern_add_color_stop_rgb(grad, 0, a.colour.r, a.colour.g, a.colour.b);
    cairo_pattern_add_color_stop_rgb(grad, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(c.cr(), 0, 0, a.w, a.h);
    cairo_set_source(c.cr(), grad);
    cairo_fill(c.cr());
    // Drops only this function's reference; the context keeps its own for as long as the gradient
    // is its source.
    cairo_pattern_destroy(grad);
    captionText(c, a, kWhite, kInk, 2);
}

void drawMountain(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, a.h);
    // Fractions of the width and height. Cairo's y grows downwards, so 0.05 is the highest summit
    // and 0.5 the lowest point.
    const double peaks[][2] = {{0.0, 0.5}, {0.2, 0.1}, {0.4, 0.45}, {0.6, 0.05}, {0.8, 0.4}, {1.0, 0.2}};
    // `top` keeps the upper share of the picture empty, where the game shows a counter through it.
    const double top = a.look ? a.look->number("top", 0.0) : 0.0;
    // The outline is squeezed into what `top` leaves: with top 0.3 the summit at 0.05 moves to 0.3
    // + 0.05 * 0.7 = 0.335 of the height. With top 0 nothing moves.
    for (const auto& p : peaks)
        cairo_line_to(cr, p[0] * a.w, (top + p[1] * (1 - top)) * a.h);
    cairo_line_to(cr, a.w, a.h);
    cairo_close_path(cr);
    c.setColour(a.colour);
    cairo_fill(cr);
}

void drawCloud(const Canvas& c, const ShapeArgs& a)
{
    // puffs sized by the height so that none is cut by the picture's edges
    const double puffs[][3] = {{0.25, 0.62, 0.3}, {0.45, 0.46, 0.4}, {0.66, 0.54, 0.34}, {0.8, 0.66, 0.26}};
    // The width limits the radius too, for narrow areas: 200 x 100 gives min(100, 90) = 90, so the
    // largest puff has radius 36 and spans y from 10 to 82.
    double r = std::min(a.h, a.w * 0.45);
    for (const auto& p : puffs)
        c.circle(p[0] * a.w, p[1] * a.h, p[2] * r);
    // Closes the gaps beneath the puffs, down to 0.92 of the height, where the lowest puffs end at
    // full radius. Circles and rectangle share one path and one fill; filled singly, the
    // translucent colour would grow denser where they overlap.
    cairo_rectangle(c.cr(), a.w * 0.25, a.h * 0.62, a.w * 0.55, a.h * 0.3);
    c.setColour(a.colour, 0.95);
    cairo_fill(c.cr());
}

// Painted from back to front: walls, then the roof, whose base at 0.48 covers the walls' top edge
// at 0.45, then the door and two windows on the walls.
void drawHouse(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    c.fillRoundRect(a.w * 0.15, a.h * 0.45, a.w * 0.7, a.h * 0.55, 4, a.colour, a.colour.darker(0.4), 3);
    cairo_move_to(cr, a.w * 0.05, a.h * 0.48);
    cairo_line_to(cr, a.w * 0.5, a.h * 0.05);
    cairo_line_to(cr, a.w * 0.95, a.h * 0.48);
    cairo_close_path(cr);
    c.setColour(Rgb{0.75, 0.25, 0.2});
    cairo_fill(cr);
    c.fillRoundRect(a.w * 0.42, a.h * 0.7, a.w * 0.16, a.h * 0.3, 3, Rgb{0.45, 0.3, 0.2}, Rgb{}, 0);
    c.fillRoundRect(a.w * 0.22, a.h * 0.55, a.w * 0.14, a.h * 0.12, 2, Rgb{1, 0.95, 0.6}, kInk, 2);
    c.fillRoundRect(a.w * 0.64, a.h * 0.55, a.w * 0.14, a.h * 0.12, 2, Rgb{1, 0.95, 0.6}, kInk, 2);
}

void drawFlowers(const Canvas& c, const ShapeArgs& a)
{
    cairo_rectangle(c.cr(), 0, a.h * 0.45, a.w, a.h * 0.55);
    c.setColour(a.colour);
    cairo_fill(c.cr());
    const Rgb petals[] = {{1, 0.5, 0.6}, {1, 0.9, 0.3}, {0.7, 0.5, 1}, {1, 1, 1}};
    // One flower for each 45 units of width and never fewer than four: a width of 450 gives ten.
    int count = std::max(4, static_cast<int>(a.w / 45));
    for (int i = 0; i < count; ++i) {
        // Each flower stands in the middle of its share of the width. The remainder runs 0, 1, 2,
        // so the heights cycle through 0.35, 0.475 and 0.6 of the area.
        double x = (i + 0.5) * a.w / count, y = a.h * (0.35 + 0.25 * ((i * 7) % 3) / 2.0);
        c.circle(x, y, a.h * 0.11);
        c.setColour(petals[i % 4]);
        cairo_fill(c.cr());
        c.circle(x, y, a.h * 0.04);
        c.setColour(Rgb{1, 0.75, 0.1});
        cairo_fill(c.cr());
    }
}

void drawTree(const Canvas& c, const ShapeArgs& a)
{
    for (double x : {0.12, 0.88}) { // one tree at each side, the middle stays clear for the heroine
        c.fillRoundRect(a.w * x - a.w * 0.025, a.h * 0.5, a.w * 0.05, a.h * 0.5, 3, Rgb{0.45, 0.3, 0.2}, Rgb{}, 0);
        // A radius of 0.11 around 0.12 and 0.88 leaves 0.01 of the width free at each side edge.
        c.circle(a.w * x, a.h * 0.35, a.w * 0.11);
        c.setColour(a.colour);
        cairo_fill(c.cr());
    }
}

void drawMoon(const Canvas& c, const ShapeArgs& a)
{
    double r = std::min(a.w, a.h) * 0.45;
    c.circle(a.w / 2, a.h / 2, r);
    c.setColour(a.colour);
    cairo_fill(c.cr());
    c.circle(a.w * 0.4, a.h * 0.4, r * 0.18);
    c.circle(a.w * 0.62, a.h * 0.62, r * 0.12);
    // Both craters are in the path by now and share this fill, in a darker shade of the moon's own
    // colour.
    c.setColour(a.colour.darker(0.12));
    cairo_fill(c.cr());
}

void drawRoof(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    // Low in the middle: the night's score stands above the roofs' centre, and on a tall screen the roofs
    // stretch up towards it.
    const double outline[][2] = {{0, 0.55}, {0.15, 0.25}, {0.3, 0.45}, {0.5, 0.7}, {0.7, 0.45}, {0.85, 0.2}, {1, 0.5}};
    cairo_move_to(cr, 0, a.h);
    for (const auto& p : outline)
        cairo_line_to(cr, p[0] * a.w, p[1] * a.h);
    cairo_line_to(cr, a.w, a.h);
    cairo_close_path(cr);
    c.setColour(a.colour);
    cairo_fill(cr);
    // The windows start at 0.78 of the height, below the outline's lowest point at 0.7, so each
    // lies wholly on the roofs. The last one ends at 0.89 of the width.
    for (int i = 0; i < 6; ++i) { // lit windows
        c.fillRoundRect(a.w * (0.08 + i * 0.15), a.h * 0.78, a.w * 0.06, a.h * 0.1, 2, Rgb{1, 0.9, 0.5}, Rgb{}, 0);
    }
}

void drawNightScene(const Canvas& c, const ShapeArgs& a)
{
    // The night background in small, as a framed picture: its sky, moon and roofs drawn by their own shapes.
    cairo_t* cr = c.cr();
    // Both follow the shorter side: 100 x 80 gives a frame of 4 and a radius of 11.2. The frame
    // never gets thinner than 2.
    const double frame = std::max(2.0, std::min(a.w, a.h) * 0.05), radius = std::min(a.w, a.h) * 0.14;
    // The white covers the whole area; the clip below keeps the scene off its rim, and that rim is
    // the frame.
    c.fillRoundRect(0, 0, a.w, a.h, radius, kWhite, Rgb{}, 0);
    // The save and the restore at the end confine the clip to the scene; without them it would
    // also cut whatever is drawn later.
    cairo_save(cr);
    c.roundRect(frame, frame, a.w - 2 * frame, a.h - 2 * frame, radius * 0.7);
    cairo_clip(cr);
    Look sky;
    sky.shape = "sky";
    sky.colour = a.look ? a.look->colour : "#1a237e";
    sky.texts["bottom"] = a.look ? a.look->text("bottom", "#4a148c") : "#4a148c";
    // paint finds shapes by name, so this function calls back into it. The recursion ends here, as
    // the sky, moon and roof shapes do not call paint.
    paint(c, sky, 0, 0, a.w, a.h);
    Look moon;
    moon.shape = "moon";
    moon.colour = "#fff9c4";
    paint(c, moon, a.w * 0.56, a.h * 0.1, a.w * 0.32, a.h * 0.32);
    Look roofs;
    roofs.shape = "roof";
    roofs.colour = "#5d4037";
    paint(c, roofs, 0, a.h * 0.45, a.w, a.h * 0.55);
    cairo_restore(cr);
}

} // namespace assetgen
