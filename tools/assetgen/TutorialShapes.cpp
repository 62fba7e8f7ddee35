// The tutorial's card, its captions and the press ripple. The card carries the rules as pictures only (it is
// shared by every language): what to catch, what ends a run, what a catch pays. The captions put the same
// rules into words, dark on a light plate of their own so they read whatever lies behind them.
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {
const Rgb kInk{0.24, 0.15, 0.14};
const Rgb kWhite{1, 1, 1};
const Rgb kTick{0.18, 0.49, 0.2};
const Rgb kCross{0.78, 0.16, 0.16};
const Rgb kLove{1.0, 0.09, 0.27};
const Rgb kEarth{0.55, 0.4, 0.27};
const Rgb kGrass{0.4, 0.73, 0.42};

// The items as the game draws them (their catalogue looks).
const char* const kRing = "#f2c14e";
const char* const kHeart = "#e53950";
const char* const kFire = "#ff7a1a";
const char* const kBook = "#d81b60";
const char* const kHeroine = "#ffb74d";

/// A shape of the generator drawn as a size x size icon centred on (cx, cy).
void icon(const Canvas& c, const std::string& shape, const char* colour, double cx, double cy, double size,
          const std::string& pose = {})
{
    Look look;
    look.shape = shape;
    look.colour = colour;
    paint(c, look, cx - size / 2, cy - size / 2, size, size, pose);
}

/// The heroine's half, size tall, standing on `base`.
void heroine(const Canvas& c, double cx, double base, double size, const std::string& pose)
{
    Look look;
    look.shape = "figure";
    look.colour = kHeroine;
    const double w = size * 300.0 / 436.0;
    paint(c, look, cx - w / 2, base - size, w, size, pose);
}

void stroke(const Canvas& c, const Rgb& colour, double width)
{
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.setColour(kWhite);
    cairo_set_line_width(cr, width * 1.9);
    cairo_stroke_preserve(cr);
    c.setColour(colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void tick(const Canvas& c, double cx, double cy, double size)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - size * 0.42, cy);
    cairo_line_to(cr, cx - size * 0.12, cy + size * 0.32);
    cairo_line_to(cr, cx + size * 0.45, cy - size * 0.38);
    stroke(c, kTick, size * 0.2);
}

void cross(const Canvas& c, double cx, double cy, double size)
{
    cairo_t* cr = c.cr();
    const double d = size * 0.36;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    stroke(c, kCross, size * 0.2);
}

/// A thick arrow from (x0, y0) to (x1, y1).
void arrow(const Canvas& c, double x0, double y0, double x1, double y1, double width, const Rgb& colour)
{
    cairo_t* cr = c.cr();
    const double angle = std::atan2(y1 - y0, x1 - x0), head = width * 2.2;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1 - std::cos(angle) * head * 0.6, y1 - std::sin(angle) * head * 0.6);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.setColour(colour);
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - std::cos(angle - 0.5) * head, y1 - std::sin(angle - 0.5) * head);
    cairo_line_to(cr, x1 - std::cos(angle + 0.5) * head, y1 - std::sin(angle + 0.5) * head);
    cairo_close_path(cr);
    cairo_fill(cr);
}

/// A patch of ground, its top at y.
void ground(const Canvas& c, double x, double y, double w)
{
    c.fillRoundRect(x, y, w, 10, 3, kEarth, Rgb{}, 0);
    c.fillRoundRect(x, y, w, 4, 2, kGrass, Rgb{}, 0);
}

/// A love point: a small heart with a sign beside it ("+" gained, "-" lost).
void love(const Canvas& c, double cx, double cy, double size, char sign)
{
    c.heartPath(cx, cy, size);
    c.setColour(kLove);
    cairo_fill_preserve(c.cr());
    c.setColour(kLove.darker(0.45));
    cairo_set_line_width(c.cr(), size * 0.07);
    cairo_stroke(c.cr());
    cairo_t* cr = c.cr();
    const double sx = cx + size * 0.78, d = size * 0.26;
    cairo_move_to(cr, sx - d, cy);
    cairo_line_to(cr, sx + d, cy);
    if (sign == '+') {
        cairo_move_to(cr, sx, cy - d);
        cairo_line_to(cr, sx, cy + d);
    }
    stroke(c, kInk, size * 0.13);
}

/// The flower a caught heart pays: petals round a yellow middle.
void flower(const Canvas& c, double cx, double cy, double size)
{
    const double r = size * 0.2;
    for (int i = 0; i < 5; ++i) {
        const double angle = -M_PI / 2 + i * 2 * M_PI / 5;
        c.circle(cx + std::cos(angle) * r * 1.25, cy + std::sin(angle) * r * 1.25, r);
        c.setColour(Rgb{1, 0.5, 0.62});
        cairo_fill(c.cr());
    }
    c.circle(cx, cy, r * 0.9);
    c.setColour(Rgb{1, 0.78, 0.12});
    cairo_fill(c.cr());
}

/// "+1" in the card's ink, centred on (cx, cy).
void plusOne(const Canvas& c, double cx, double cy, double size)
{
    c.text("+1", cx, cy, size * 1.2, size, kInk, Rgb{}, 0);
}

void cell(const Canvas& c, double x, double y, double w, double h, const Rgb& card, bool withMiss)
{
    c.fillRoundRect(x, y, w, h, 12, card.lighter(0.6), card.darker(0.25), 2);
    if (!withMiss)
        return;
    // the line between the catch on the left and the miss on the right
    cairo_move_to(c.cr(), x + w * 0.6, y + 10);
    cairo_line_to(c.cr(), x + w * 0.6, y + h - 10);
    c.setColour(card.darker(0.25));
    cairo_set_line_width(c.cr(), 2);
    cairo_stroke(c.cr());
}

// Each cell is 264 x 72 with its top-left corner at the origin: the catch on the left, the miss on the right.
void ringRules(const Canvas& c)
{
    icon(c, "ring", kRing, 28, 38, 48);
    tick(c, 66, 36, 26);
    plusOne(c, 100, 36, 22);
    love(c, 130, 36, 20, '+');
    ground(c, 170, 56, 84);
    icon(c, "ring", kRing, 200, 36, 36);
    cross(c, 238, 30, 26);
}

void fireRules(const Canvas& c)
{
    heroine(c, 28, 68, 58, "active");
    icon(c, "fireball", kFire, 56, 20, 34);
    cross(c, 94, 36, 28);
    heroine(c, 186, 68, 40, "idle");
    arrow(c, 206, 22, 206, 60, 6, kInk);
    icon(c, "fireball", kFire, 236, 22, 30);
    tick(c, 240, 54, 24);
}

void heartRules(const Canvas& c)
{
    icon(c, "heart", kHeart, 46, 36, 48);
    tick(c, 90, 36, 28);
    arrow(c, 114, 36, 150, 36, 5, kInk);
    flower(c, 176, 36, 38);
    plusOne(c, 222, 36, 26);
}

void bookRules(const Canvas& c)
{
    icon(c, "book", kBook, 30, 36, 50);
    tick(c, 72, 36, 28);
    love(c, 114, 36, 24, '+');
    ground(c, 170, 56, 84);
    icon(c, "book", kBook, 194, 38, 34);
    love(c, 226, 26, 20, '-');
}

} // namespace

void drawTutorialCard(const Canvas& c, const ShapeArgs& a)
{
    drawPanel(c, a);
    cairo_t* cr = c.cr();
    // The rules, two cells a row below the caption: rings and fire balls, then hearts and love books.
    const double cellW = 264, cellH = 72, top = a.h * 0.395, gap = 8;
    const double left = (a.w - 2 * cellW - 12) / 2;
    void (*const rules[])(const Canvas&) = {ringRules, fireRules, heartRules, bookRules};
    for (int i = 0; i < 4; ++i) {
        const double x = left + (i % 2) * (cellW + 12), y = top + (i / 2) * (cellH + gap);
        cell(c, x, y, cellW, cellH, a.colour, i != 2);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        rules[i](c);
        cairo_restore(cr);
    }
    // Below, the screen in small: sky, the ground the heroine stands on, and its two halves, one for each half
    // of her.
    const double screenTop = top + 2 * cellH + gap + 10, groundTop = a.h - 50;
    c.fillRoundRect(left, screenTop, a.w - 2 * left, a.h - 28 - screenTop, 14, Rgb{0.89, 0.95, 0.99}, Rgb{}, 0);
    cairo_save(cr);
    c.roundRect(left, screenTop, a.w - 2 * left, a.h - 28 - screenTop, 14);
    cairo_clip(cr);
    ground(c, left, groundTop, a.w - 2 * left);
    cairo_rectangle(cr, left, groundTop + 10, a.w - 2 * left, a.h);
    c.setColour(kEarth);
    cairo_fill(cr);
    cairo_restore(cr);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, a.w / 2, screenTop + 8);
    cairo_line_to(cr, a.w / 2, groundTop - 4);
    c.setColour(a.colour.darker(0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Her other half, faint: while one half of the screen is held, the other half of her stays down. Where
    // the game shows the held half, mirrored across the middle.
    cairo_save(cr);
    cairo_translate(cr, a.w, 0);
    cairo_scale(cr, -1, 1);
    cairo_push_group(cr);
    heroine(c, a.w * 0.29, a.h * 0.944, 232, "idle");
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3);
    cairo_restore(cr);
}

void drawTutorialCaption(const Canvas& c, const ShapeArgs& a)
{
    const Rgb plate = Rgb::parse(a.look ? a.look->text("plate", "#fffaf0") : "#fffaf0");
    const double b = 3;
    c.fillRoundRect(1, 1, a.w - 2, a.h - 2, std::min(a.w, a.h) * 0.2, plate, plate.darker(0.3), b);
    captionText(c, a, a.colour, Rgb{}, 0);
}

void drawTutorialPress(const Canvas& c, const ShapeArgs& a)
{
    // Rings spreading from the fingertip while the finger holds the screen.
    const double cx = a.w / 2, cy = a.h * 0.26;
    for (int i = 0; i < 3; ++i) {
        c.circle(cx, cy, 16 + i * 14);
        c.setColour(a.colour, 0.9 - i * 0.25);
        cairo_set_line_width(c.cr(), 5);
        cairo_stroke(c.cr());
    }
}

} // namespace assetgen
