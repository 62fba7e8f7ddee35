// One half of the heroine as the pose drawing and the costume drawing both see her: where her parts are, in
// the picture's points, and the colours of the costume she wears.
#pragma once

#include "Canvas.h"
#include "Catalogue.h"

namespace assetgen {

struct Figure {
    double cx = 0;        // the middle of her body
    double base = 0;      // where her feet touch
    double s = 1;         // points per unit of the 300 x 436 design
    double headY = 0;     // the centre of her head
    double shoulderY = 0; // where her arms start
    double hemY = 0;      // the lower edge of her dress
    Rgb dress, trim, hair, hat;
    const Costume* costume = nullptr; // never null while drawing; an empty costume draws plain clothes

    double x(double units) const { return cx + units * s; }
    double y(double unitsAboveBase) const { return base - unitsAboveBase * s; }
    void dressPath(const Canvas& c, double bob) const;
};

// The costume's parts, each drawn at its layer of the figure.
void drawFigureWings(const Canvas&, const Figure&);              // behind everything
void drawFigureCape(const Canvas&, const Figure&);               // behind the dress
void drawDressPattern(const Canvas&, const Figure&, double bob); // over the dress, inside it
void drawFigureHat(const Canvas&, const Figure&);                // over the hair

} // namespace assetgen
