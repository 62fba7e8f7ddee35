#include "Shapes.h"

#include "CaptionLayout.h"

#include <map>

namespace assetgen {

const std::string& ShapeArgs::caption() const
{
    static const std::string none;
    return look ? look->caption : none;
}

void captionText(const Canvas& c, const ShapeArgs& a, const Rgb& fill, const Rgb& outline, double outlineWidth)
{
    if (!a.look || a.caption().empty())
        return;
    c.fitText(a.caption(), captionArea(*a.look, a.w, a.h), fill, outline, outlineWidth, a.look->lang);
}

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
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_new_path(cr);
    ShapeArgs args{w, h, Rgb::parse(look.colour), &look, pose.empty() ? look.text("pose", "") : pose, frame, frames};
    ShapeFn shape = findShape(look.shape);
    if (!shape)
        shape = drawPanel; // an unknown shape still gives a visible, captioned box
    shape(canvas, args);
    cairo_restore(cr);
}

} // namespace assetgen
