// What the heroine's costumes add to her plain figure: fairy wings, a cape, the dress's pattern and collar,
// and a hat or flowers in her hair. Each part is named by the costume's design in the catalogue.
#include "CostumeParts.h"
#include "Figure.h"

#include <cmath>

namespace assetgen {

void drawFigureWings(const Canvas& c, const Figure& f)
{
    // Only the "leaf" design has wings; any other value, or none, draws nothing.
    if (f.costume->part("wings", "") != "leaf")
        return;
    cairo_t* cr = c.cr();
    const Rgb wing = partColour(*f.costume, "wing colour", f.dress.lighter(0.5));
    for (double side : {-1.0, 1.0}) {
        for (int pair = 0; pair < 2; ++pair) {
            // tipX already carries the side's sign, so one set of curves serves both sides.
            // Heights are units above the feet, so the upper pair's 330 is higher in the picture
            // than the lower pair's 170.
            const double tipX = side * (pair == 0 ? 150 : 125), tipY = pair == 0 ? 330 : 170;
            cairo_new_path(cr);
            cairo_move_to(cr, f.x(side * 20), f.y(250));
            cairo_curve_to(cr, f.x(side * 60), f.y(tipY + 60), f.x(tipX), f.y(tipY + 40), f.x(tipX), f.y(tipY));
            // The second curve returns to the root at (20, 250), which closes the wing's outline.
            cairo_curve_to(cr, f.x(tipX - side * 20), f.y(tipY - 40), f.x(side * 60), f.y(230), f.x(side * 20),
                           f.y(250));
            cairo_close_path(cr);
            c.setColour(wing, 0.85);
            cairo_fill_preserve(cr);
            c.setColour(wing.darker(0.35));
            cairo_set_line_width(cr, 3 * f.s);
            cairo_stroke(cr);
        }
    }
}

void drawFigureCape(const Canvas& c, const Figure& f)
{
    // The part's value is the cape's colour itself, and an empty one means no cape.
    const std::string hex = f.costume->part("cape", "");
    if (hex.empty())
        return;
    cairo_t* cr = c.cr();
    const Rgb cape = Rgb::parse(hex);
    cairo_new_path(cr);
    // shoulderY is already in picture points and is used as it is, while the other heights are
    // design units that need f.y(). The cape widens from 50 units on each side at the shoulders to
    // 118 at its foot.
    cairo_move_to(cr, f.x(-50), f.shoulderY);
    cairo_line_to(cr, f.x(50), f.shoulderY);
    cairo_curve_to(cr, f.x(95), f.y(220), f.x(120), f.y(150), f.x(118), f.y(115));
    cairo_line_to(cr, f.x(-118), f.y(115));
    cairo_curve_to(cr, f.x(-120), f.y(150), f.x(-95), f.y(220), f.x(-50), f.shoulderY);
    cairo_close_path(cr);
    c.setColour(cape);
    cairo_fill_preserve(cr);
    c.setColour(cape.darker(0.4));
    cairo_set_line_width(cr, 3 * f.s);
    cairo_stroke(cr);
}

void drawDressPattern(const Canvas& c, const Figure& f, double bob)
{
    cairo_t* cr = c.cr();
    const std::string pattern = f.costume->part("pattern", "");
    // The save pairs with the restore at the end. Without it the clip to the dress would stay on
    // and cut off whatever is drawn next.
    cairo_save(cr);
    f.dressPath(c, bob);
    // The clip uses the dress outline at the same bob, so spots, bands and leaves can overlap its
    // edge and are trimmed to it. cairo_clip also clears the path for the shapes that follow.
    cairo_clip(cr);
    if (pattern == "petals" || pattern == "dots" || pattern == "stars") {
        // Each pair is units from the body's middle and units above the feet. The spots move by
        // half the bob, while the collar and sash move by all of it.
        const double spots[][2] = {{-50, 140}, {10, 125}, {60, 150}, {-25, 185}, {35, 200}, {-60, 215}, {0, 250}};
        for (const auto& spot : spots) {
            if (pattern == "stars") {
                // starPath only adds the outline, so it is filled here; flower paints itself.
                starPath(c, f.x(spot[0]), f.y(spot[1]) + bob / 2, 11 * f.s);
                c.setColour(f.trim);
                cairo_fill(cr);
            } else if (pattern == "petals") {
                flower(c, f.x(spot[0]), f.y(spot[1]) + bob / 2, 13 * f.s, f.trim);
            } else {
                c.circle(f.x(spot[0]), f.y(spot[1]) + bob / 2, 8 * f.s);
                c.setColour(f.trim);
                cairo_fill(cr);
            }
        }
    }
    if (pattern == "sailor") { // two bands above the hem and a square collar with a tie
        for (double band : {118.0, 134.0}) {
            // f.y() gives the band's upper edge and the height runs down from it: band 118 covers
            // 123 to 117 units above the feet, band 134 covers 139 to 133. The bands do not follow
            // the bob.
            cairo_rectangle(cr, f.x(-120), f.y(band + 5), 240 * f.s, 6 * f.s);
            c.setColour(f.trim);
            cairo_fill(cr);
        }
        cairo_move_to(cr, f.x(-46), f.y(292) + bob);
        cairo_line_to(cr, f.x(46), f.y(292) + bob);
        cairo_line_to(cr, f.x(0), f.y(225) + bob);
        cairo_close_path(cr);
        c.setColour(f.trim);
        cairo_fill(cr);
        cairo_move_to(cr, f.x(-10), f.y(240) + bob);
        cairo_line_to(cr, f.x(10), f.y(240) + bob);
        cairo_line_to(cr, f.x(0), f.y(205) + bob);
        cairo_close_path(cr);
        c.setColour(Rgb{0.85, 0.15, 0.2});
        cairo_fill(cr);
    }
    if (pattern == "leaves") { // a hem of pointed leaves
        // Eleven leaves, each 20 units wide and 20 apart, touch at their bases and span -110 to
        // 110. Their bases start 2 points below the hem, and one fill after the loop paints them
        // all.
        for (int i = -5; i <= 5; ++i) {
            cairo_move_to(cr, f.x(i * 20 - 10), f.hemY + 2);
            cairo_line_to(cr, f.x(i * 20), f.y(140));
            cairo_line_to(cr, f.x(i * 20 + 10), f.hemY + 2);
            cairo_close_path(cr);
        }
        c.setColour(f.trim);
        cairo_fill(cr);
    }
    // a sash at the waist in the costume's trim
    if (pattern != "sailor") {
        // The sash covers 252 down to 240 units above the feet. It is drawn for a dress without a
        // pattern too, but not over the sailor collar.
        cairo_rectangle(cr, f.x(-80), f.y(252) + bob, 160 * f.s, 12 * f.s);
        c.setColour(partColour(*f.costume, "sash", f.dress.darker(0.25)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

namespace {

void witchHat(const Canvas& c, const Figure& f)
{
    cairo_t* cr = c.cr();
    // brimY is in picture points with y pointing down, so offsets from it are scaled by f.s and
    // subtracted to go up. With headY 100 and s 0.5 it is 78.
    const double brimY = f.headY - 44 * f.s;
    cairo_new_path(cr);
    cairo_move_to(cr, f.x(-42), brimY);
    // The tip lies 52 units right of the middle and 118 above the brim, so the hat leans to one
    // side.
    cairo_curve_to(cr, f.x(-20), brimY - 60 * f.s, f.x(10), brimY - 100 * f.s, f.x(52), brimY - 118 * f.s);
    cairo_curve_to(cr, f.x(30), brimY - 80 * f.s, f.x(38), brimY - 40 * f.s, f.x(44), brimY);
    cairo_close_path(cr);
    c.setColour(f.hat);
    cairo_fill(cr);
    // The brim is painted after the cone to cover its lower edge; the band and star then go on
    // top.
    c.ellipse(f.cx, brimY, 88 * f.s, 16 * f.s);
    c.setColour(f.hat.darker(0.15));
    cairo_fill(cr);
    cairo_rectangle(cr, f.x(-40), brimY - 16 * f.s, 82 * f.s, 12 * f.s);
    c.setColour(f.trim);
    cairo_fill(cr);
    starPath(c, f.x(2), brimY - 10 * f.s, 13 * f.s);
    c.setColour(Rgb{1.0, 0.85, 0.2});
    cairo_fill(cr);
}

void sunHat(const Canvas& c, const Figure& f)
{
    cairo_t* cr = c.cr();
    const double brimY = f.headY - 38 * f.s;
    c.ellipse(f.cx, brimY, 100 * f.s, 20 * f.s);
    c.setColour(f.hat);
    cairo_fill_preserve(cr);
    c.setColour(f.hat.darker(0.3));
    cairo_set_line_width(cr, 3 * f.s);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // With y pointing down, the sweep from pi to 2 pi passes over the top, which gives the upper
    // half circle. Closing the path adds the flat base on the brim.
    cairo_arc(cr, f.cx, brimY, 44 * f.s, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    c.setColour(f.hat);
    cairo_fill(cr);
    cairo_rectangle(cr, f.x(-44), brimY - 14 * f.s, 88 * f.s, 12 * f.s);
    // Reads the same "sash" colour as the dress, so the two match when the costume sets it;
    // otherwise the band takes the trim colour.
    c.setColour(partColour(*f.costume, "sash", f.trim));
    cairo_fill(cr);
    flower(c, f.x(40), brimY - 12 * f.s, 22 * f.s, Rgb{1.0, 0.8, 0.1});
}

void sailorCap(const Canvas& c, const Figure& f)
{
    cairo_t* cr = c.cr();
    const double capY = f.headY - 46 * f.s;
    c.ellipse(f.x(6), capY - 10 * f.s, 62 * f.s, 20 * f.s);
    c.setColour(f.hat);
    cairo_fill_preserve(cr);
    c.setColour(f.hat.darker(0.3));
    cairo_set_line_width(cr, 3 * f.s);
    cairo_stroke(cr);
    // Painted after the cap's top so that the band covers its lower part.
    cairo_rectangle(cr, f.x(-38), capY - 4 * f.s, 84 * f.s, 14 * f.s);
    c.setColour(f.dress.darker(0.35));
    cairo_fill(cr);
    // The ribbon starts near the band's right end and hangs 26 units down and 18 outwards.
    limb(c, f.x(44), capY + 4 * f.s, f.x(62), capY + 30 * f.s, 6 * f.s, f.dress.darker(0.35)); // ribbon
}

} // namespace

void drawFigureHat(const Canvas& c, const Figure& f)
{
    // A missing or unknown hat name matches no branch and draws nothing.
    const std::string hat = f.costume->part("hat", "");
    if (hat == "witch")
        witchHat(c, f);
    else if (hat == "sunhat")
        sunHat(c, f);
    else if (hat == "sailor")
        sailorCap(c, f);
    else if (hat == "blossoms") {
        // The three blossoms sit on the left of the head only, the largest in the hat's full
        // colour and the others lighter.
        flower(c, f.x(-62), f.headY - 62 * f.s, 20 * f.s, f.hat);
        flower(c, f.x(-30), f.headY - 62 * f.s, 15 * f.s, f.hat.lighter(0.4));
        flower(c, f.x(-78), f.headY - 28 * f.s, 14 * f.s, f.hat.lighter(0.4));
    } else if (hat == "flower crown") {
        for (int i = 0; i < 7; ++i) {
            // The angles run from 1.1 pi to 1.9 pi, an arc over the top of the head. The fourth
            // piece (i = 3) is at 1.5 pi, straight above the middle and 60 units over the head's
            // centre.
            const double angle = M_PI * (1.1 + 0.8 * i / 6.0);
            const double fx = f.cx + std::cos(angle) * 54 * f.s, fy = f.headY - 6 * f.s + std::sin(angle) * 54 * f.s;
            // Odd places get flowers and even ones trim-coloured dots, so the crown has three
            // flowers between four dots and a dot at both ends.
            if (i % 2)
                flower(c, fx, fy, 13 * f.s, f.hat);
            else {
                c.circle(fx, fy, 9 * f.s);
                c.setColour(f.trim);
                cairo_fill(c.cr());
            }
        }
    }
}

} // namespace assetgen
