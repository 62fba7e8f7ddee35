// The heroine (one half of her, drawn facing right; the right part is mirrored) in each pose: idle with her
// arms down, catching with both arms up and a wide-eyed grin, happy with her arms flung open, eyes shut with
// joy and sparkles about her, crying with a hand at her eyes.
#include "CostumeParts.h"
#include "Figure.h"
#include "NamePlate.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

const Rgb kGold{1.0, 0.8, 0.12};

struct Hands {
    double lx, ly, rx, ry; // in design units from the body's middle and above the feet
};

Hands handsFor(const std::string& pose, int frame)
{
    const double wiggle = (frame % 2) * 10;
    if (pose == "active" || pose == "jump")
        return Hands{-100 - wiggle, 420 - wiggle, 100 + wiggle, 420 + wiggle};
    if (pose == "happy")
        return Hands{-138, 372, 138, 372};
    if (pose == "cry" || pose == "sob")
        return Hands{-80, 170, 28, 330};
    return Hands{-80, 168, 80, 168};
}

void drawEyes(const Canvas& c, const Figure& f, const std::string& pose, int frame)
{
    cairo_t* cr = c.cr();
    for (double ex : {-18.0, 18.0}) {
        cairo_new_path(cr);
        if (pose == "happy") { // shut with joy: two upward arches
            cairo_arc(cr, f.x(ex), f.headY + 6 * f.s, 9 * f.s, M_PI * 1.1, M_PI * 1.9);
            c.setColour(kInk);
            cairo_set_line_width(cr, 4 * f.s);
            cairo_stroke(cr);
        } else if (pose == "blink" && frame == 1) {
            cairo_move_to(cr, f.x(ex - 8), f.headY + 2 * f.s);
            cairo_line_to(cr, f.x(ex + 8), f.headY + 2 * f.s);
            c.setColour(kInk);
            cairo_set_line_width(cr, 3 * f.s);
            cairo_stroke(cr);
        } else {
            const bool wide = pose == "active" || pose == "jump";
            c.circle(f.x(ex), f.headY, (wide ? 8.5 : 6) * f.s);
            c.setColour(kInk);
            cairo_fill(cr);
            if (wide) { // the light in her eyes as she reaches
                c.circle(f.x(ex + 2.5), f.headY - 3 * f.s, 3 * f.s);
                c.setColour(Rgb{1, 1, 1});
                cairo_fill(cr);
            }
        }
    }
}

void drawMouth(const Canvas& c, const Figure& f, const std::string& pose)
{
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    if (pose == "cry" || pose == "sob") {
        cairo_arc(cr, f.cx, f.headY + 34 * f.s, 12 * f.s, M_PI * 1.15, M_PI * 1.85);
    } else if (pose == "active" || pose == "jump" || pose == "happy") {
        // an open grin, wider when she is happy
        const double r = (pose == "happy" ? 19 : 13) * f.s;
        cairo_arc(cr, f.cx, f.headY + 16 * f.s, r, 0, M_PI);
        cairo_close_path(cr);
        c.setColour(Rgb{0.62, 0.1, 0.16});
        cairo_fill_preserve(cr);
        c.setColour(kInk);
        cairo_set_line_width(cr, 2.5 * f.s);
        cairo_stroke(cr);
        cairo_arc(cr, f.cx, f.headY + 16 * f.s + r * 0.75, r * 0.5, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        c.setColour(Rgb{0.96, 0.5, 0.55});
        cairo_fill(cr);
        return;
    } else {
        cairo_arc(cr, f.cx, f.headY + 16 * f.s, 14 * f.s, M_PI * 0.15, M_PI * 0.85);
    }
    c.setColour(kInk);
    cairo_set_line_width(cr, 3 * f.s);
    cairo_stroke(cr);
}

void drawJoy(const Canvas& c, const Figure& f, const std::string& pose, int frame)
{
    cairo_t* cr = c.cr();
    if (pose == "happy") {
        for (double ex : {-34.0, 34.0}) { // blushing cheeks
            c.circle(f.x(ex), f.headY + 20 * f.s, 9 * f.s);
            c.setColour(Rgb{1.0, 0.45, 0.55}, 0.6);
            cairo_fill(cr);
        }
        const double spots[][3] = {{-120, 420, 20}, {122, 430, 17}, {-70, 455, 11}, {78, 460, 13}, {0, 470, 12}};
        for (const auto& spot : spots)
            twinkle(c, f.x(spot[0]), f.y(spot[1]), spot[2] * f.s * 1.3, kGold);
        for (double hx : {-150.0, 150.0}) {
            c.heartPath(f.x(hx), f.y(300), 26 * f.s);
            c.setColour(Rgb{0.93, 0.25, 0.4});
            cairo_fill(cr);
        }
    } else if (pose == "active" || pose == "jump") {
        const Hands hands = handsFor(pose, frame);
        const double r = (frame % 2 ? 17 : 22) * f.s; // a twinkle at her fingertips, ready to catch
        twinkle(c, f.x(hands.lx - 16), f.y(hands.ly + 30), r, kGold);
        twinkle(c, f.x(hands.rx + 16), f.y(hands.ry + 30), r, kGold);
    } else if (pose == "cry" || pose == "sob") {
        for (double ex : {-18.0, 18.0}) { // tears, further down each frame
            c.circle(f.x(ex), f.headY + (14 + 10 * frame) * f.s, 6 * f.s);
            c.setColour(Rgb{0.3, 0.6, 1.0});
            cairo_fill(cr);
        }
        const Hands hands = handsFor(pose, frame); // the hand that wipes her eyes, over her face
        c.circle(f.x(hands.rx + 8), f.y(hands.ry), 13 * f.s);
        c.setColour(kSkin);
        cairo_fill_preserve(cr);
        c.setColour(kSkin.darker(0.25));
        cairo_set_line_width(cr, 2 * f.s);
        cairo_stroke(cr);
    }
}

void drawPlainFigure(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    static const Costume plain;
    const std::string& pose = a.pose;
    const double s0 = std::min(a.w / 300.0, a.h / 436.0);
    const double lift = pose == "jump" ? a.frame * 14 * s0 : 0;
    const double bob = (a.frame % 2) * 6 * s0;
    Figure f;
    f.costume = a.look && !a.look->costume.empty() ? &a.look->costume : &plain;
    f.s = s0 * 0.86; // room above her head for a hat and her raised hands
    f.cx = a.w / 2;
    f.base = a.h - 8 * s0 - lift;
    f.headY = f.y(335) + bob;
    f.shoulderY = f.y(275) + bob;
    f.hemY = f.y(100);
    f.dress = partColour(*f.costume, "dress", a.colour);
    f.trim = partColour(*f.costume, "trim", f.dress.lighter(0.6));
    f.hair = partColour(*f.costume, "hair", a.colour.darker(0.55));
    f.hat = partColour(*f.costume, "hat colour", f.trim);

    drawFigureWings(c, f);
    limb(c, f.x(-25), f.y(120), f.x(-30), f.base, 22 * f.s, kSkin);
    limb(c, f.x(25), f.y(120), f.x(30), f.base, 22 * f.s, kSkin);
    drawFigureCape(c, f);
    f.dressPath(c, bob);
    c.setColour(f.dress);
    cairo_fill(cr);
    drawDressPattern(c, f, bob);
    f.dressPath(c, bob);
    c.setColour(f.dress.darker(0.4));
    cairo_set_line_width(cr, 4 * f.s);
    cairo_stroke(cr);

    const Hands hands = handsFor(pose, a.frame);
    for (const auto& [sx, hx, hy] : {std::tuple{-42.0, hands.lx, hands.ly}, std::tuple{42.0, hands.rx, hands.ry}}) {
        limb(c, f.x(sx), f.shoulderY, f.x(hx), f.y(hy), 18 * f.s, kSkin);
        c.circle(f.x(hx), f.y(hy), 13 * f.s); // her hand
        c.setColour(kSkin);
        cairo_fill_preserve(cr);
        c.setColour(kSkin.darker(0.25));
        cairo_set_line_width(cr, 2 * f.s);
        cairo_stroke(cr);
    }
    // head and hair, with the bun on the left side so the two halves differ
    c.circle(f.x(-62), f.headY - 40 * f.s, 26 * f.s);
    c.setColour(f.hair);
    cairo_fill(cr);
    c.circle(f.cx, f.headY, 52 * f.s);
    c.setColour(kSkin);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, f.cx, f.headY - 6 * f.s, 55 * f.s, M_PI * 1.02, M_PI * 1.98);
    cairo_close_path(cr);
    c.setColour(f.hair);
    cairo_fill(cr);
    drawFigureHat(c, f);
    drawEyes(c, f, pose, a.frame);
    drawMouth(c, f, pose);
    drawJoy(c, f, pose, a.frame);
    captionText(c, a, Rgb{1, 1, 1}, kInk, 3 * s0);
}

} // namespace

void Figure::dressPath(const Canvas& c, double bob) const
{
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x(-45), y(290) + bob);
    cairo_line_to(cr, x(45), y(290) + bob);
    cairo_line_to(cr, x(95), hemY);
    cairo_line_to(cr, x(-95), hemY);
    cairo_close_path(cr);
}

void drawFigure(const Canvas& c, const ShapeArgs& a)
{
    withNamePlate(c, a, drawPlainFigure);
}

} // namespace assetgen
