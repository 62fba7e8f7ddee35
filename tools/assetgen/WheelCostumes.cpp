// The wheel's costume prizes: the companion in the costume the segment wins, on a light disc, drawn by the
// same shape as the shop's card and the run, so the prize looks like what the player then sees.
#include "CaptionLayout.h"
#include "Shapes.h"

#include <cmath>

namespace assetgen {

void drawWheelCostumes(const Canvas& c, const Look& wheel, double w, double h)
{
    cairo_t* cr = c.cr();
    for (const SegmentLabel& spot : wheelCostumeSpots(wheel, w, h)) {
        const Costume* costume = nullptr;
        for (const Costume& each : wheel.costumeSegments)
            costume = each.id == spot.text ? &each : costume;
        if (!costume)
            continue;
        cairo_save(cr);
        cairo_translate(cr, spot.cx, spot.cy);
        c.circle(0, 0, spot.w * 0.5);
        c.setColour(Rgb{1.0, 0.98, 0.93});
        cairo_fill_preserve(cr);
        c.setColour(Rgb::parse(costume->part("body", "#808080")).darker(0.4));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Look look;
        look.shape = "heron";
        look.colour = costume->part("body", "#808080");
        look.costume = *costume;
        const double side = spot.w * 0.86;
        paint(c, look, -side / 2, -side * 0.52, side, side, "walk");
        cairo_restore(cr);
    }
}

} // namespace assetgen
