// The placeholder shapes: each draws one recognisable picture into a w x h area
// whose top-left corner is the current Cairo origin.
#pragma once

#include "Canvas.h"
#include "Catalogue.h"

#include <string>

namespace assetgen {

struct ShapeArgs {
    double w = 0;
    double h = 0;
    Rgb colour;
    const Look* look = nullptr;
    std::string pose; // armature pose or figure variant
    int frame = 0;    // frame index in an animation or strip
    int frames = 1;   // frame count of that animation or strip

    double progress() const { return frames > 1 ? double(frame) / (frames - 1) : 0.0; }
    const std::string& caption() const;
};

using ShapeFn = void (*)(const Canvas&, const ShapeArgs&);

/// The shape drawn for a look's shape name; null when there is none of that name.
ShapeFn findShape(const std::string& name);

/// The look's caption in its caption area (CaptionLayout.h), in the font of its language.
void captionText(const Canvas&, const ShapeArgs&, const Rgb& fill, const Rgb& outline, double outlineWidth);

/// Words in `area` that read on what is drawn there (WCAG AA, 4.5:1, for words of any size): in the shape's
/// colours where they stand out from it; else in plain white or near-black (black on a mid-tone) letters,
/// whichever stands out more, without the outline that would only blur them. Words over nothing keep the shape's
/// colours: what shows beneath them is the game's to choose.
void readableText(const Canvas&, const std::string& words, const Box& area, const Rgb& fill, const Rgb& outline,
                  double outlineWidth, const std::string& lang = {});

/// Draws `look` into the rectangle (x, y, w, h) of the canvas, clipped to it, with its caption.
void paint(const Canvas& canvas, const Look& look, double x, double y, double w, double h, const std::string& pose = {},
           int frame = 0, int frames = 1);

// Shape families, one file each.
void drawRing(const Canvas&, const ShapeArgs&);
void drawTail(const Canvas&, const ShapeArgs&);
void drawToken(const Canvas&, const ShapeArgs&);
void drawHeart(const Canvas&, const ShapeArgs&);
void drawFireball(const Canvas&, const ShapeArgs&);
void drawBook(const Canvas&, const ShapeArgs&);
void drawDot(const Canvas&, const ShapeArgs&);
void drawGlow(const Canvas&, const ShapeArgs&);

void drawButton(const Canvas&, const ShapeArgs&);
void drawRoundButton(const Canvas&, const ShapeArgs&);
void drawPanel(const Canvas&, const ShapeArgs&);
void drawCard(const Canvas&, const ShapeArgs&);
void drawCaption(const Canvas&, const ShapeArgs&);
void drawBadge(const Canvas&, const ShapeArgs&);
void drawRibbon(const Canvas&, const ShapeArgs&);
void drawTab(const Canvas&, const ShapeArgs&);
void drawFrame(const Canvas&, const ShapeArgs&);
void drawRays(const Canvas&, const ShapeArgs&);
void drawBlank(const Canvas&, const ShapeArgs&);

void drawBar(const Canvas&, const ShapeArgs&);
void drawOutline(const Canvas&, const ShapeArgs&);
void drawFill(const Canvas&, const ShapeArgs&);
void drawArrow(const Canvas&, const ShapeArgs&);
void drawBookmark(const Canvas&, const ShapeArgs&);
void drawOpenBook(const Canvas&, const ShapeArgs&);
void drawPage(const Canvas&, const ShapeArgs&);
void drawPortrait(const Canvas&, const ShapeArgs&);

void drawWheel(const Canvas&, const ShapeArgs&);
void drawDisc(const Canvas&, const ShapeArgs&);
void drawPointer(const Canvas&, const ShapeArgs&);
/// The wheel's segments that win a costume show that costume.
void drawWheelCostumes(const Canvas&, const Look& wheel, double w, double h);

void drawSky(const Canvas&, const ShapeArgs&);
void drawMountain(const Canvas&, const ShapeArgs&);
void drawCloud(const Canvas&, const ShapeArgs&);
void drawHouse(const Canvas&, const ShapeArgs&);
void drawFlowers(const Canvas&, const ShapeArgs&);
void drawTree(const Canvas&, const ShapeArgs&);
void drawMoon(const Canvas&, const ShapeArgs&);
void drawRoof(const Canvas&, const ShapeArgs&);
void drawNightScene(const Canvas&, const ShapeArgs&);

void drawFigure(const Canvas&, const ShapeArgs&);
void drawHeron(const Canvas&, const ShapeArgs&);
void drawHand(const Canvas&, const ShapeArgs&);
void drawBurnt(const Canvas&, const ShapeArgs&);

void drawExplosion(const Canvas&, const ShapeArgs&);
void drawSparkle(const Canvas&, const ShapeArgs&);
void drawDigits(const Canvas&, const ShapeArgs&);

void drawTutorialCard(const Canvas&, const ShapeArgs&);
void drawTutorialCaption(const Canvas&, const ShapeArgs&);
void drawTutorialPress(const Canvas&, const ShapeArgs&);

} // namespace assetgen
