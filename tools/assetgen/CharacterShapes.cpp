// The heroine (one half of her, drawn facing right; the right part is mirrored),
// the companion heron, the tutorial hand and the burnt heroine.
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {
const Rgb kInk{0.12, 0.1, 0.1};
const Rgb kWhite{1, 1, 1};
const Rgb kSkin{1.0, 0.86, 0.74};

void limb(const Canvas& c, double x0, double y0, double x1, double y1, double width, const Rgb& colour)
{
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    c.setColour(colour);
    cairo_stroke(cr);
}
} // namespace

void drawFigure(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    const std::string& pose = a.pose;
    double s = std::min(a.w / 300.0, a.h / 436.0);
    double cx = a.w / 2;
    double bob = (a.frame % 2) * 6 * s;
    bool up = pose == "active" || pose == "jump" || pose == "happy";
    double lift = pose == "jump" ? a.frame * 14 * s : 0;
    double base = a.h - 8 * s - lift;
    Rgb dress = a.colour;
    Rgb hair = a.colour.darker(0.55);

    // legs
    limb(c, cx - 25 * s, base - 120 * s, cx - 30 * s, base, 22 * s, kSkin);
    limb(c, cx + 25 * s, base - 120 * s, cx + 30 * s, base, 22 * s, kSkin);
    // dress
    cairo_move_to(cr, cx - 45 * s, base - 290 * s + bob);
    cairo_line_to(cr, cx + 45 * s, base - 290 * s + bob);
    cairo_line_to(cr, cx + 95 * s, base - 100 * s);
    cairo_line_to(cr, cx - 95 * s, base - 100 * s);
    cairo_close_path(cr);
    c.setColour(dress);
    cairo_fill_preserve(cr);
    c.setColour(dress.darker(0.4));
    cairo_set_line_width(cr, 4 * s);
    cairo_stroke(cr);
    // arms: raised to catch, lowered otherwise
    double shoulderY = base - 275 * s + bob;
    double handY = up ? base - 400 * s : base - 170 * s;
    limb(c, cx - 42 * s, shoulderY, cx - 85 * s, handY, 18 * s, kSkin);
    limb(c, cx + 42 * s, shoulderY, cx + 85 * s, handY + (pose == "cry" || pose == "sob" ? -110 * s : 0), 18 * s,
         kSkin);
    // head and hair, with the bun on the left side so the two halves differ
    double headY = base - 335 * s + bob;
    c.circle(cx - 62 * s, headY - 40 * s, 26 * s);
    c.setColour(hair);
    cairo_fill(cr);
    c.circle(cx, headY, 52 * s);
    c.setColour(kSkin);
    cairo_fill(cr);
    cairo_arc(cr, cx, headY - 6 * s, 55 * s, M_PI * 1.02, M_PI * 1.98);
    cairo_close_path(cr);
    c.setColour(hair);
    cairo_fill(cr);
    // face
    bool closed = pose == "blink" && a.frame == 1;
    for (double ex : {-18.0, 18.0}) {
        if (closed || pose == "happy") {
            cairo_move_to(cr, cx + (ex - 8) * s, headY + 2 * s);
            cairo_line_to(cr, cx + (ex + 8) * s, headY + 2 * s);
            c.setColour(kInk);
            cairo_set_line_width(cr, 3 * s);
            cairo_stroke(cr);
        } else {
            c.circle(cx + ex * s, headY, 6 * s);
            c.setColour(kInk);
            cairo_fill(cr);
        }
    }
    bool sad = pose == "cry" || pose == "sob";
    cairo_new_path(cr);
    if (sad)
        cairo_arc(cr, cx, headY + 34 * s, 12 * s, M_PI * 1.15, M_PI * 1.85);
    else
        cairo_arc(cr, cx, headY + 16 * s, 14 * s, M_PI * 0.15, M_PI * 0.85);
    c.setColour(kInk);
    cairo_set_line_width(cr, 3 * s);
    cairo_stroke(cr);
    if (sad) { // tears, further down each frame
        for (double ex : {-18.0, 18.0}) {
            c.circle(cx + ex * s, headY + (14 + 10 * a.frame) * s, 6 * s);
            c.setColour(Rgb{0.3, 0.6, 1.0});
            cairo_fill(cr);
        }
    }
    captionText(c, a, kWhite, kInk, 3 * s);
}

void drawHeron(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    double s = std::min(a.w / 240.0, a.h / 280.0);
    double cx = a.w / 2;
    int phase = a.frame % 4;
    double step = (phase == 1 ? 1 : phase == 3 ? -1 : 0) * 18 * s;
    // legs, alternating while walking
    limb(c, cx - 15 * s, 200 * s, cx - 20 * s - step, 272 * s, 7 * s, Rgb{0.95, 0.55, 0.2});
    limb(c, cx + 15 * s, 200 * s, cx + 20 * s + step, 272 * s, 7 * s, Rgb{0.95, 0.55, 0.2});
    // body
    cairo_save(cr);
    cairo_translate(cr, cx, 160 * s);
    cairo_scale(cr, 80 * s, 55 * s);
    c.circle(0, 0, 1);
    cairo_restore(cr);
    c.setColour(a.colour);
    cairo_fill_preserve(cr);
    c.setColour(a.colour.darker(0.45));
    cairo_set_line_width(cr, 4 * s);
    cairo_stroke(cr);
    // wing: up when throwing or on alternate walking frames
    bool wingUp = a.pose == "throw" ? a.frame == 0 : phase % 2 == 1;
    cairo_move_to(cr, cx - 20 * s, 150 * s);
    cairo_line_to(cr, cx + 70 * s, wingUp ? 70 * s : 170 * s);
    cairo_line_to(cr, cx + 40 * s, 185 * s);
    cairo_close_path(cr);
    c.setColour(a.colour.darker(0.25));
    cairo_fill(cr);
    // neck, head and beak (facing left, its walking direction as drawn)
    limb(c, cx - 50 * s, 140 * s, cx - 60 * s, 60 * s, 16 * s, a.colour);
    c.circle(cx - 60 * s, 48 * s, 24 * s);
    c.setColour(a.colour);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 80 * s, 40 * s);
    cairo_line_to(cr, cx - 118 * s, 52 * s);
    cairo_line_to(cr, cx - 80 * s, 58 * s);
    cairo_close_path(cr);
    c.setColour(Rgb{0.95, 0.55, 0.2});
    cairo_fill(cr);
    c.circle(cx - 66 * s, 42 * s, 4 * s);
    c.setColour(kInk);
    cairo_fill(cr);
    captionText(c, a, kWhite, kInk, 3 * s);
}

void drawHand(const Canvas& c, const ShapeArgs& a)
{
    limb(c, a.w * 0.5, a.h * 0.95, a.w * 0.5, a.h * 0.55, a.w * 0.45, a.colour);
    limb(c, a.w * 0.5, a.h * 0.6, a.w * 0.5, a.h * 0.12, a.w * 0.16, a.colour); // pointing finger
    c.circle(a.w * 0.5, a.h * 0.1, a.w * 0.06);
    c.setColour(a.colour.lighter(0.6));
    cairo_fill(c.cr());
}

void drawBurnt(const Canvas& c, const ShapeArgs& a)
{
    ShapeArgs figure = a;
    figure.pose = "cry";
    figure.colour = a.colour;
    drawFigure(c, figure);
    // soot and smoke puffs that drift between the two frames
    for (int i = 0; i < 4; ++i) {
        c.circle(a.w * (0.3 + 0.13 * i), a.h * (0.2 - 0.04 * a.frame) + (i % 2) * 20, a.w * 0.08);
        c.setColour(Rgb{0.3, 0.3, 0.3}, 0.6);
        cairo_fill(c.cr());
    }
}

} // namespace assetgen
