// Buttons, panels, cards, captions and other interface pieces.
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {
const Rgb kInk{0.12, 0.1, 0.1};
const Rgb kWhite{1, 1, 1};

// A line width as a share of the shorter side, so borders keep their proportion at different
// sizes: 200 x 80 with 0.06 gives 4.8. The floor of 1 keeps them visible on tiny images.
double line(const ShapeArgs& a, double share)
{
    return std::max(1.0, std::min(a.w, a.h) * share);
}
} // namespace

// The darker plate fills the full height and the face only the top 90 %, so a strip of the plate
// shows below as a raised edge. The plate has to be drawn first.
void drawButton(const Canvas& c, const ShapeArgs& a)
{
    double b = line(a, 0.06);
    c.fillRoundRect(0, 0, a.w, a.h, a.h * 0.35, a.colour.darker(0.35), Rgb{}, 0);
    c.fillRoundRect(0, 0, a.w, a.h * 0.9, a.h * 0.35, a.colour, a.colour.lighter(0.5), b);
    captionText(c, a, kWhite, kInk, b * 0.9);
}

// Two discs make the raised look: the dark one is larger and sits lower, so it shows mainly as a
// crescent under the face.
void drawRoundButton(const Canvas& c, const ShapeArgs& a)
{
    double r = std::min(a.w, a.h) / 2 - 1;
    c.circle(a.w / 2, a.h / 2 + r * 0.05, r * 0.97);
    c.setColour(a.colour.darker(0.4));
    cairo_fill(c.cr());
    c.circle(a.w / 2, a.h / 2 - r * 0.03, r * 0.92);
    c.setColour(a.colour);
    // Keeps the circle as the current path, so that the stroke below can outline it.
    cairo_fill_preserve(c.cr());
    c.setColour(a.colour.lighter(0.55));
    cairo_set_line_width(c.cr(), r * 0.08);
    cairo_stroke(c.cr());
    captionText(c, a, kWhite, kInk, r * 0.06);
}

// The darker header band starts two border widths in and takes 18 % of the height.
// drawTutorialCard draws this panel first and lays its cells from 39.5 % down, so a taller band
// must stay clear of them.
void drawPanel(const Canvas& c, const ShapeArgs& a)
{
    double b = line(a, 0.025);
    c.fillRoundRect(0, 0, a.w, a.h, std::min(a.w, a.h) * 0.08, a.colour, a.colour.darker(0.45), b);
    c.fillRoundRect(b * 2, b * 2, a.w - b * 4, a.h * 0.18, std::min(a.w, a.h) * 0.05, a.colour.darker(0.15), Rgb{}, 0);
    captionText(c, a, kWhite, kInk, b * 0.8);
}

// The lighter inner face leaves a margin of 6 % of the width and 4 % of the height, where the
// card's own colour shows as a frame.
void drawCard(const Canvas& c, const ShapeArgs& a)
{
    double b = line(a, 0.03);
    c.fillRoundRect(0, 0, a.w, a.h, a.w * 0.08, a.colour, a.colour.darker(0.5), b);
    c.fillRoundRect(a.w * 0.06, a.h * 0.04, a.w * 0.88, a.h * 0.92, a.w * 0.06, a.colour.lighter(0.4),
                    a.colour.darker(0.2), b * 0.5);
    captionText(c, a, a.colour.darker(0.6), kWhite, 0);
}

void drawCaption(const Canvas& c, const ShapeArgs& a)
{
    captionText(c, a, a.colour, kInk, line(a, 0.05));
}

void drawBadge(const Canvas& c, const ShapeArgs& a)
{
    double b = line(a, 0.06);
    c.fillRoundRect(0, 0, a.w, a.h, a.h * 0.45, a.colour, kWhite, b);
    captionText(c, a, kWhite, kInk, 0);
}

// Both ends are cut inward by 30 % of the height, like a swallowtail; the outline runs clockwise
// from the top left.
void drawRibbon(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    double notch = a.h * 0.3;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, a.w, 0);
    cairo_line_to(cr, a.w - notch, a.h / 2);
    cairo_line_to(cr, a.w, a.h);
    cairo_line_to(cr, 0, a.h);
    cairo_line_to(cr, notch, a.h / 2);
    cairo_close_path(cr);
    c.setColour(a.colour, 0.92);
    cairo_fill_preserve(cr);
    c.setColour(a.colour.lighter(0.5));
    cairo_set_line_width(cr, line(a, 0.05));
    cairo_stroke(cr);
    captionText(c, a, kWhite, kInk, line(a, 0.04));
}

void drawTab(const Canvas& c, const ShapeArgs& a)
{
    double b = line(a, 0.05);
    // The shape is 1.2 times the tab's height, so its lower border falls below the tab and the
    // bottom edge looks open.
    c.fillRoundRect(0, 0, a.w, a.h * 1.2, a.h * 0.3, a.colour, kWhite, b);
    captionText(c, a, kWhite, kInk, b * 0.8);
}

void drawFrame(const Canvas& c, const ShapeArgs& a)
{
    double b = line(a, 0.03);
    // Runs from the innermost outline to the outermost, with opacity rising from 0.25 to 0.75, so
    // the frame fades inward. Strokes of 1.2 b set b apart overlap slightly and leave no gaps.
    for (int i = 3; i >= 1; --i) {
        c.roundRect(b * i, b * i, a.w - 2 * b * i, a.h - 2 * b * i, a.w * 0.08);
        c.setColour(a.colour, 0.25 * (4 - i));
        cairo_set_line_width(c.cr(), b * 1.2);
        cairo_stroke(c.cr());
    }
}

void drawRays(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    double r = std::min(a.w, a.h) / 2;
    for (int i = 0; i < 12; ++i) {
        // A ray starts every 30 degrees and is about 13 degrees wide, so the gaps are wider than
        // the rays. All twelve gather in one path for the single fill after the loop.
        double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
        cairo_move_to(cr, a.w / 2, a.h / 2);
        cairo_line_to(cr, a.w / 2 + std::cos(a0) * r, a.h / 2 + std::sin(a0) * r);
        cairo_line_to(cr, a.w / 2 + std::cos(a1) * r, a.h / 2 + std::sin(a1) * r);
        cairo_close_path(cr);
    }
    c.setColour(a.colour, 0.7);
    cairo_fill(cr);
}

void drawBlank(const Canvas&, const ShapeArgs&)
{
    // fully transparent on purpose: the heroine's picture frame only carries her armatures
}

void drawDigits(const Canvas& c, const ShapeArgs& a)
{
    // Each digit on a tile of the outline's colour, made dark enough for the digit to stand out from it: the
    // game lays numbers over light skies, dark nights, cards and dimmed screens alike.
    Rgb tile = a.look ? Rgb::parse(a.look->text("outline", "#000000")) : Rgb{};
    // Stops as soon as the contrast reaches 5. The limit of 20 steps ends the loop for digits so
    // dark that no darker tile can reach it.
    for (int i = 0; i < 20 && contrastRatio(a.colour, tile) < 5.0; ++i)
        tile = tile.darker(0.1);
    const double border = std::max(1.0, a.w * 0.04);
    c.fillRoundRect(a.w * 0.03, a.h * 0.05, a.w * 0.94, a.h * 0.9, a.w * 0.22, tile, tile.lighter(0.35), border);
    // The text box takes 70 % of each side, inside the tile's 94 % by 90 %, which leaves room for
    // the border.
    c.text(a.caption(), a.w / 2, a.h / 2, a.w * 0.7, a.h * 0.7, a.colour, tile, 0);
}

} // namespace assetgen
