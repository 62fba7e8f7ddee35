// The tutorial hand and the burnt heroine; the heroine herself is FigureShape.cpp, the companion HeronShape.cpp.
#include "CostumeParts.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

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
