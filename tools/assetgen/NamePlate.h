// The shop's costume pictures carry the costume's names on a plate under the character; the other pictures
// of a costume show the character alone.
#pragma once

#include "Shapes.h"

namespace assetgen {

/// Draws `character` into the picture; when the look shows the costume's names, into the space above the
/// name plate, and the plate with the names under it.
void withNamePlate(const Canvas& c, const ShapeArgs& a, ShapeFn character);

} // namespace assetgen
