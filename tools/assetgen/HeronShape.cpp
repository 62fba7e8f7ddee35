// The companion heron, facing left (its walking direction as drawn), in the costume it wears: a knitted cap
// and scarf, a top hat and bow tie, a captain's cap, a crown and cape, a phoenix's flames, a moonlit hat.
#include "CostumeParts.h"
#include "NamePlate.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Maps design units to the canvas: x counts from the bird's middle, negative towards the beak, and
// y counts down from the top. Lengths must be multiplied by s as well. headY stays 0 until the
// head is drawn, and costume points at an object owned elsewhere.
struct Heron {
    double cx = 0, s = 1;
    double headX = 0, headY = 0;
    Rgb body, wing, beak, hat, neck;
    const Costume* costume = nullptr;

    double x(double units) const { return cx + units * s; }
    double y(double units) const { return units * s; }
};

// Three tongues whose roots start 8 units apart and whose tips end at y 95, 125 and 155. They have
// to be painted before the body, whose ellipse covers the roots. The middle one takes the hat
// colour and the outer two the wing colour, as with the flames on the head.
void flameTail(const Canvas& c, const Heron& h)
{
    cairo_t* cr = c.cr();
    for (int i = 0; i < 3; ++i) {
        const double tipY = 105 + i * 30;
        cairo_new_path(cr);
        cairo_move_to(cr, h.x(60), h.y(150 + i * 8));
        cairo_curve_to(cr, h.x(100), h.y(tipY + 20), h.x(120), h.y(tipY), h.x(128), h.y(tipY - 10));
        cairo_curve_to(cr, h.x(110), h.y(tipY + 30), h.x(100), h.y(175), h.x(62), h.y(172 + i * 4));
        cairo_close_path(cr);
        c.setColour(i == 1 ? h.hat : h.wing);
        cairo_fill(cr);
    }
}

// Draws one piece, or nothing if the name matches none. drawPlainHeron calls it at one of two
// moments, since the cape goes under the wing and the others go over the finished neck.
void neckPiece(const Canvas& c, const Heron& h)
{
    cairo_t* cr = c.cr();
    const std::string piece = h.costume->part("neck", "");
    if (piece == "scarf") {
        limb(c, h.x(-68), h.y(100), h.x(-44), h.y(104), 16 * h.s, h.neck);
        limb(c, h.x(-46), h.y(104), h.x(-30), h.y(140), 11 * h.s, h.neck);
        for (double band : {-60.0, -50.0})
            limb(c, h.x(band), h.y(96), h.x(band), h.y(110), 3 * h.s, h.neck.lighter(0.6));
    } else if (piece == "bow tie") {
        // Two triangles in one path, both with a corner at the knot (-56, 112), so a single fill
        // paints them.
        cairo_new_path(cr);
        cairo_move_to(cr, h.x(-56), h.y(112));
        cairo_line_to(cr, h.x(-76), h.y(100));
        cairo_line_to(cr, h.x(-76), h.y(124));
        cairo_close_path(cr);
        cairo_move_to(cr, h.x(-56), h.y(112));
        cairo_line_to(cr, h.x(-36), h.y(100));
        cairo_line_to(cr, h.x(-36), h.y(124));
        cairo_close_path(cr);
        c.setColour(h.neck);
        cairo_fill(cr);
    } else if (piece == "neckerchief") {
        cairo_new_path(cr);
        cairo_move_to(cr, h.x(-72), h.y(98));
        cairo_line_to(cr, h.x(-40), h.y(102));
        cairo_line_to(cr, h.x(-58), h.y(132));
        cairo_close_path(cr);
        c.setColour(h.neck);
        cairo_fill(cr);
    } else if (piece == "cape") { // a royal cape over the back
        cairo_new_path(cr);
        cairo_move_to(cr, h.x(-40), h.y(118));
        cairo_curve_to(cr, h.x(10), h.y(100), h.x(80), h.y(120), h.x(96), h.y(200));
        cairo_line_to(cr, h.x(20), h.y(190));
        cairo_close_path(cr);
        c.setColour(h.neck);
        cairo_fill_preserve(cr);
        c.setColour(Rgb{1.0, 0.85, 0.3});
        cairo_set_line_width(cr, 4 * h.s);
        cairo_stroke(cr);
    }
}

// Places the hat by headX and headY, so both must be set first. top lies 20 units above the head's
// centre while the head's radius is 24, so a hat can overlap the head by 4 units and leave no gap.
void headPiece(const Canvas& c, const Heron& h)
{
    cairo_t* cr = c.cr();
    const std::string hat = h.costume->part("hat", "");
    const double top = h.headY - 20 * h.s;
    if (hat == "beanie") {
        cairo_new_path(cr);
        cairo_arc(cr, h.headX, top + 6 * h.s, 24 * h.s, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        c.setColour(h.hat);
        cairo_fill(cr);
        // The cuff spans top + 2 to top + 11 and hides the dome's flat edge at top + 6, so it has
        // to come after the dome.
        cairo_rectangle(cr, h.headX - 26 * h.s, top + 2 * h.s, 52 * h.s, 9 * h.s);
        c.setColour(h.hat.lighter(0.6));
        cairo_fill(cr);
        c.circle(h.headX, top - 20 * h.s, 9 * h.s);
        c.setColour(h.hat.lighter(0.6));
        cairo_fill(cr);
    } else if (hat == "top hat") {
        cairo_rectangle(cr, h.headX - 18 * h.s, top - 44 * h.s, 36 * h.s, 46 * h.s);
        c.setColour(h.hat);
        cairo_fill(cr);
        // No colour is set here: cairo keeps its source after a fill, so the brim matches the
        // crown of the hat.
        cairo_rectangle(cr, h.headX - 30 * h.s, top, 60 * h.s, 7 * h.s);
        cairo_fill(cr);
        cairo_rectangle(cr, h.headX - 18 * h.s, top - 10 * h.s, 36 * h.s, 7 * h.s);
        c.setColour(Rgb{0.75, 0.15, 0.2});
        cairo_fill(cr);
        // Centred on the eye: that is at (-66, 42) and the head at (-60, 48), hence the offset of
        // -6 both ways. If either moves, this must follow.
        c.circle(h.headX - 6 * h.s, h.headY - 6 * h.s, 9 * h.s); // monocle
        c.setColour(Rgb{0.85, 0.65, 0.2});
        cairo_set_line_width(cr, 2.5 * h.s);
        cairo_stroke(cr);
    } else if (hat == "captain") {
        c.ellipse(h.headX, top - 8 * h.s, 30 * h.s, 13 * h.s);
        c.setColour(h.hat);
        cairo_fill(cr);
        cairo_rectangle(cr, h.headX - 24 * h.s, top - 4 * h.s, 48 * h.s, 10 * h.s);
        c.setColour(Rgb{0.1, 0.12, 0.25});
        cairo_fill(cr);
        limb(c, h.headX - 34 * h.s, top + 7 * h.s, h.headX - 12 * h.s, top + 7 * h.s, 5 * h.s, Rgb{0.1, 0.12, 0.25});
        c.circle(h.headX, top - 10 * h.s, 5 * h.s); // badge
        c.setColour(Rgb{1.0, 0.8, 0.2});
        cairo_fill(cr);
    } else if (hat == "crown") {
        cairo_new_path(cr);
        cairo_move_to(cr, h.headX - 22 * h.s, top + 4 * h.s);
        cairo_line_to(cr, h.headX - 24 * h.s, top - 24 * h.s);
        cairo_line_to(cr, h.headX - 11 * h.s, top - 10 * h.s);
        cairo_line_to(cr, h.headX, top - 30 * h.s);
        cairo_line_to(cr, h.headX + 11 * h.s, top - 10 * h.s);
        cairo_line_to(cr, h.headX + 24 * h.s, top - 24 * h.s);
        cairo_line_to(cr, h.headX + 22 * h.s, top + 4 * h.s);
        cairo_close_path(cr);
        c.setColour(h.hat);
        cairo_fill_preserve(cr);
        c.setColour(h.hat.darker(0.4));
        cairo_set_line_width(cr, 2 * h.s);
        cairo_stroke(cr);
        c.circle(h.headX, top - 4 * h.s, 4.5 * h.s);
        c.setColour(Rgb{0.85, 0.1, 0.25});
        cairo_fill(cr);
    } else if (hat == "flames") {
        for (int i = 0; i < 3; ++i) {
            const double fx = h.headX + (i - 1) * 13 * h.s, tall = (i == 1 ? 46 : 32) * h.s;
            cairo_new_path(cr);
            cairo_move_to(cr, fx - 9 * h.s, top + 8 * h.s);
            cairo_curve_to(cr, fx - 10 * h.s, top - tall * 0.5, fx + 4 * h.s, top - tall * 0.6, fx + 6 * h.s,
                           top - tall);
            cairo_curve_to(cr, fx + 12 * h.s, top - tall * 0.5, fx + 10 * h.s, top, fx + 9 * h.s, top + 8 * h.s);
            cairo_close_path(cr);
            c.setColour(i == 1 ? h.hat : h.wing);
            cairo_fill(cr);
        }
    } else if (hat == "moon") {
        cairo_new_path(cr);
        cairo_move_to(cr, h.headX - 28 * h.s, top + 6 * h.s);
        cairo_curve_to(cr, h.headX - 10 * h.s, top - 20 * h.s, h.headX + 10 * h.s, top - 40 * h.s, h.headX + 30 * h.s,
                       top - 52 * h.s);
        cairo_curve_to(cr, h.headX + 18 * h.s, top - 30 * h.s, h.headX + 22 * h.s, top - 10 * h.s, h.headX + 28 * h.s,
                       top + 6 * h.s);
        cairo_close_path(cr);
        c.setColour(h.hat);
        cairo_fill(cr);
        // a crescent on the hat
        c.circle(h.headX, top - 12 * h.s, 9 * h.s);
        c.setColour(Rgb{1.0, 0.9, 0.4});
        cairo_fill(cr);
        // A disc in the hat's own colour, shifted 4 right and 3 up, covers part of the yellow one
        // and leaves a crescent at the lower left.
        c.circle(h.headX + 4 * h.s, top - 15 * h.s, 8 * h.s);
        c.setColour(h.hat);
        cairo_fill(cr);
    }
}

void wingMarks(const Canvas& c, const Heron& h, bool wingUp)
{
    if (h.costume->part("wing marks", "") != "stars")
        return;
    // The stars follow the wing: the second sits at (46, 114) when it is up and (51, 172) when it
    // is down. New wing corners in drawPlainHeron need new positions here.
    const double wx = wingUp ? 30 : 35, wy = wingUp ? 130 : 168;
    starPath(c, h.x(wx), h.y(wy), 8 * h.s);
    starPath(c, h.x(wx + 16), h.y(wy + (wingUp ? -16 : 4)), 6 * h.s);
    c.setColour(Rgb{1.0, 0.9, 0.4});
    cairo_fill(c.cr());
}

// Paints from back to front, so the order of the calls decides what covers what: tail, legs, body,
// cape, wing, neck, head, other neck pieces, beak, eye, hat.
void drawPlainHeron(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    static const Costume plain;
    // The smaller ratio keeps the 240 by 280 design in proportion: a box of 120 by 280 gives
    // min(0.5, 1) = 0.5.
    const double s0 = std::min(a.w / 240.0, a.h / 280.0);
    Heron h;
    h.costume = a.look && !a.look->costume.empty() ? &a.look->costume : &plain;
    h.s = s0 * 0.84; // room above its head for a hat
    h.cx = a.w / 2;
    const int phase = a.frame % 4;
    // Phases 0 to 3 give 0, 18, 0 and -18. The feet therefore go from -20 and 20 out to -38 and
    // 38, back, then in to -2 and 2.
    const double step = (phase == 1 ? 1 : phase == 3 ? -1 : 0) * 18;
    // The body colour is settled first because the default wing and hat colours are darker shades
    // of it.
    h.body = partColour(*h.costume, "body", a.colour);
    h.wing = partColour(*h.costume, "wing", h.body.darker(0.25));
    h.beak = partColour(*h.costume, "beak", Rgb{0.95, 0.55, 0.2});
    h.hat = partColour(*h.costume, "hat colour", h.body.darker(0.5));
    h.neck = partColour(*h.costume, "neck colour", Rgb{0.85, 0.15, 0.2});
    h.headX = h.x(-60);
    // Saved so that the shift below can be undone. With s0 = 1 the bird's scale is 0.84 and the
    // shift 44.8, so design height 280 lands at 235.2 + 44.8 = 280, just where it would without
    // the shrinking.
    cairo_save(cr);
    // scaled about the feet, which stay where the plain heron's stand
    cairo_translate(cr, 0, 280 * (s0 - h.s));

    if (h.costume->part("tail", "") == "flames")
        flameTail(c, h);
    limb(c, h.x(-15), h.y(200), h.x(-20 - step), h.y(272), 7 * h.s, h.beak);
    limb(c, h.x(15), h.y(200), h.x(20 + step), h.y(272), 7 * h.s, h.beak);
    c.ellipse(h.cx, h.y(160), 80 * h.s, 55 * h.s);
    c.setColour(h.body);
    cairo_fill_preserve(cr);
    c.setColour(h.body.darker(0.45));
    cairo_set_line_width(cr, 4 * h.s);
    cairo_stroke(cr);
    if (h.costume->part("neck", "") == "cape")
        neckPiece(c, h);
    // wing: up when throwing or on alternate walking frames
    const bool wingUp = a.pose == "throw" ? a.frame == 0 : phase % 2 == 1;
    // Only the tip moves, between y 70 and y 170. Outside the throw pose it is up in phases 1 and
    // 3, when the legs are also off their rest position.
    cairo_new_path(cr);
    cairo_move_to(cr, h.x(-20), h.y(150));
    cairo_line_to(cr, h.x(70), h.y(wingUp ? 70 : 170));
    cairo_line_to(cr, h.x(40), h.y(185));
    cairo_close_path(cr);
    c.setColour(h.wing);
    cairo_fill(cr);
    wingMarks(c, h, wingUp);
    limb(c, h.x(-50), h.y(140), h.x(-60), h.y(60), 16 * h.s, h.body);
    h.headY = h.y(48);
    c.circle(h.headX, h.headY, 24 * h.s);
    c.setColour(h.body);
    cairo_fill(cr);
    if (h.costume->part("neck", "") != "cape")
        neckPiece(c, h);
    cairo_new_path(cr);
    cairo_move_to(cr, h.x(-80), h.y(40));
    cairo_line_to(cr, h.x(-118), h.y(52));
    cairo_line_to(cr, h.x(-80), h.y(58));
    cairo_close_path(cr);
    c.setColour(h.beak);
    cairo_fill(cr);
    c.circle(h.x(-66), h.y(42), 4 * h.s);
    c.setColour(kInk);
    cairo_fill(cr);
    // Comes last because hats overlap the head, and the monocle has to lie over the eye.
    headPiece(c, h);
    // Drops the shift before the caption, which is laid out in the whole box and so uses s0 rather
    // than the bird's smaller scale.
    cairo_restore(cr);
    captionText(c, a, Rgb{1, 1, 1}, kInk, 3 * s0);
}

} // namespace

// Hands drawPlainHeron over as a callback, so the bird must be drawn from the canvas and arguments
// it receives alone.
void drawHeron(const Canvas& c, const ShapeArgs& a)
{
    withNamePlate(c, a, drawPlainHeron);
}

} // namespace assetgen
