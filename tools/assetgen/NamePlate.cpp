/*
 * Draws a costume picture in two parts when its look yields name lines: the character in the
 * height above the plate, then the plate and the names. Without lines the character gets the whole
 * picture.
 */
#include "NamePlate.h"

#include "CaptionLayout.h"

namespace assetgen {
namespace {
// Dark ink on a cream plate: far above the contrast small words need, whatever the costume's colours.
const Rgb kPlate{1.0, 0.98, 0.93};
const Rgb kNameInk{0.16, 0.1, 0.12};
} // namespace

void withNamePlate(const Canvas& c, const ShapeArgs& a, ShapeFn character)
{
    const std::vector<NameLine> lines = a.look ? nameLines(*a.look, a.w, a.h) : std::vector<NameLine>{};
    if (lines.empty()) {
        character(c, a);
        return;
    }
    const Box plate = namePlateArea(a.w, a.h);
    // A copy with the names off goes to the character, so the caller's look stays unchanged; it
    // must outlive that call, since `above` only points to it.
    Look alone = *a.look;
    alone.showsNames = false;
    ShapeArgs above = a;
    above.look = &alone;
    above.h = plate.y;
    character(c, above);
    const Rgb border = Rgb::parse(a.look->costume.part("dress", a.look->costume.part("body", a.look->colour)));
    c.fillRoundRect(plate.x, plate.y, plate.w, plate.h, plate.h * 0.18, border.darker(0.3), border, 0);
    c.fillRoundRect(plate.x + 3, plate.y + 3, plate.w - 6, plate.h - 6, plate.h * 0.14, kPlate, kPlate, 0);
    for (const NameLine& line : lines)
        c.fitText(line.text, line.box, kNameInk, kNameInk, 0, line.lang);
}

} // namespace assetgen
