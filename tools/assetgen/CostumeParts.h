// Small pieces the costumed characters are drawn from: limbs, stars, flowers, and the costume's colours with
// the look's own colour as the fallback.
#pragma once

#include "Canvas.h"
#include "Catalogue.h"

#include <string>

namespace assetgen {

inline const Rgb kInk{0.12, 0.1, 0.1};
inline const Rgb kSkin{1.0, 0.86, 0.74};

/// A round-capped stroke from (x0, y0) to (x1, y1).
void limb(const Canvas& c, double x0, double y0, double x1, double y1, double width, const Rgb& colour);

/// A five-pointed star path centred on (cx, cy) with outer radius r.
void starPath(const Canvas& c, double cx, double cy, double r);

/// A four-pointed twinkle, filled, with a darker rim.
void twinkle(const Canvas& c, double cx, double cy, double r, const Rgb& colour);

/// A five-petalled flower with a yellow heart.
void flower(const Canvas& c, double cx, double cy, double r, const Rgb& petals);

/// The costume's colour for `part`, or `otherwise` when the costume has none.
Rgb partColour(const Costume& costume, const std::string& part, const Rgb& otherwise);

} // namespace assetgen
