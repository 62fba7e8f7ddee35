/*
 * Turns a look into pixels: paint sets up a clipped local coordinate system, finds the shape
 * function by name and hands it the size, colour, pose and frame. The shape functions can come
 * back to captionText for their words, which passes them to readableText. That one judges the
 * ground already on the canvas, so a shape must paint what lies under its caption first.
 */
#include "Shapes.h"

#include "CaptionLayout.h"

#include <algorithm>
#include <map>
#include <vector>

namespace assetgen {

const std::string& ShapeArgs::caption() const
{
    // The result is a reference, so the case without a look needs an empty string that outlives
    // the call.
    static const std::string none;
    return look ? look->caption : none;
}

void captionText(const Canvas& c, const ShapeArgs& a, const Rgb& fill, const Rgb& outline, double outlineWidth)
{
    if (!a.look || a.caption().empty())
        return;
    readableText(c, a.caption(), captionArea(*a.look, a.w, a.h), fill, outline, outlineWidth, a.look->lang);
}

void readableText(const Canvas& c, const std::string& words, const Box& area, const Rgb& fill, const Rgb& outline,
                  double outlineWidth, const std::string& lang)
{
    constexpr double kWanted = 4.5; // WCAG AA for words of any size
    const std::vector<Rgb> ground = c.groundUnder(area);
    // The caller's colours and outline are used only when the fill alone stands out enough; every
    // later branch drops the outline by giving it width 0.
    if (contrastReached(ground, fill) >= kWanted) {
        c.fitText(words, area, fill, outline, outlineWidth, lang);
        return;
    }
    // Near-black is softer than black, but on a mid-tone ground only black or white may stand out enough.
    const Rgb white{1, 1, 1}, nearBlack{0.12, 0.1, 0.1}, black{0, 0, 0};
    Rgb ink = contrastReached(ground, white) >= contrastReached(ground, nearBlack) ? white : nearBlack;
    // Black gets its turn only when the first choice fails. On a flat ground of luminance 0.2,
    // white reaches 4.2 and near-black about 4.1, both short of 4.5, while black reaches 5.
    if (contrastReached(ground, ink) < kWanted && contrastReached(ground, black) > contrastReached(ground, ink))
        ink = black;
    const bool light = ink == white;
    if (contrastReached(ground, ink) < kWanted) {
        // A busy or mid-tone ground: a plate of its own hue, made dark or light enough, carries the words.
        std::vector<Rgb> byLightness = ground;
        std::nth_element(byLightness.begin(), byLightness.begin() + byLightness.size() / 2, byLightness.end(),
                         [](const Rgb& x, const Rgb& y) { return x.luminance() < y.luminance(); });
        // The median by luminance, so a few stray bright or dark spots do not decide the plate's
        // hue. nth_element puts just this one entry in its sorted place, which is all that is
        // read.
        Rgb plate = byLightness[byLightness.size() / 2];
        // The plate moves away from the ink, darker under white and lighter under black, until it
        // reaches 4.95, a tenth above the need. The count of 20 ends the loop even if a colour
        // never gets there.
        for (int i = 0; i < 20 && contrastRatio(plate, ink) < kWanted * 1.1; ++i)
            plate = light ? plate.darker(0.1) : plate.lighter(0.1);
        c.fillRoundRect(area.x, area.y, area.w, area.h, std::min(area.w, area.h) * 0.25, plate, Rgb{}, 0);
        // The letters keep clear of the plate's edge, so that all they stand on is the plate.
        const double inset = std::min(3.0, std::min(area.w, area.h) * 0.15);
        c.fitText(words, Box{area.x + inset, area.y + inset, area.w - 2 * inset, area.h - 2 * inset}, ink, outline, 0,
                  lang);
        return;
    }
    c.fitText(words, area, ink, outline, 0, lang);
}

// Looks name their shape by these exact strings, so a new drawing function needs an entry here to
// be reachable. An unknown name gives null, which the caller has to handle.
ShapeFn findShape(const std::string& name)
{
    static const std::map<std::string, ShapeFn> shapes = {
        {"ring", drawRing},
        {"tail", drawTail},
        {"token", drawToken},
        {"heart", drawHeart},
        {"fireball", drawFireball},
        {"book", drawBook},
        {"dot", drawDot},
        {"glow", drawGlow},
        {"button", drawButton},
        {"round-button", drawRoundButton},
        {"panel", drawPanel},
        {"card", drawCard},
        {"caption", drawCaption},
        {"badge", drawBadge},
        {"ribbon", drawRibbon},
        {"tab", drawTab},
        {"frame", drawFrame},
        {"rays", drawRays},
        {"blank", drawBlank},
        {"bar", drawBar},
        {"outline", drawOutline},
        {"fill", drawFill},
        {"arrow", drawArrow},
        {"bookmark", drawBookmark},
        {"open-book", drawOpenBook},
        {"page", drawPage},
        {"portrait", drawPortrait},
        {"wheel", drawWheel},
        {"disc", drawDisc},
        {"pointer", drawPointer},
        {"sky", drawSky},
        {"mountain", drawMountain},
        {"cloud", drawCloud},
        {"house", drawHouse},
        {"flowers", drawFlowers},
        {"tree", drawTree},
        {"moon", drawMoon},
        {"roof", drawRoof},
        {"night-scene", drawNightScene},
        {"figure", drawFigure},
        {"heron", drawHeron},
        {"hand", drawHand},
        {"burnt", drawBurnt},
        {"explosion", drawExplosion},
        {"sparkle", drawSparkle},
        {"digits", drawDigits},
        {"tutorial-card", drawTutorialCard},
        {"tutorial-caption", drawTutorialCaption},
        {"tutorial-press", drawTutorialPress},
    };
    auto it = shapes.find(name);
    return it == shapes.end() ? nullptr : it->second;
}

void paint(const Canvas& canvas, const Look& look, double x, double y, double w, double h, const std::string& pose,
           int frame, int frames)
{
    cairo_t* cr = canvas.cr();
    // The shift and the clip below last until the matching restore, so one picture cannot move or
    // cut the next one on the same canvas.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The origin has already moved, so this rectangle covers x, y to x + w, y + h in the caller's
    // coordinates; whatever a shape draws beyond it is cut off.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_new_path(cr);
    // A pose given by the caller wins over the one in the look. The values fill the members in
    // order of declaration, so reordering ShapeArgs would break this line.
    ShapeArgs args{w, h, Rgb::parse(look.colour), &look, pose.empty() ? look.text("pose", "") : pose, frame, frames};
    ShapeFn shape = findShape(look.shape);
    if (!shape)
        shape = drawPanel; // an unknown shape still gives a visible, captioned box
    shape(canvas, args);
    cairo_restore(cr);
}

} // namespace assetgen
