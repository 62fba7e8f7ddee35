// The luck wheel: eight labelled segments, the turning disc and the pointer.
// Segment s spans 45 s to 45 (s + 1) degrees clockwise from straight up, the
// pointer's rest direction, so the drawings match the wheel's prize table.
#include "Shapes.h"

#include "CaptionLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {
namespace {
const Rgb kInk{0.12, 0.1, 0.1};
const Rgb kWhite{1, 1, 1};

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}
} // namespace

void drawWheel(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    double cx = a.w / 2, cy = a.h / 2, r = std::min(a.w, a.h) / 2 - 2;
    c.circle(cx, cy, r);
    c.setColour(a.colour.darker(0.4));
    cairo_fill(cr);
    for (int s = 0; s < 8; ++s) {
        // Cairo angles grow clockwise from +x; straight up is -90 degrees.
        double start = radians(-90 + 45 * s), end = radians(-90 + 45 * (s + 1));
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r * 0.94, start, end);
        cairo_close_path(cr);
        c.setColour(s % 2 ? a.colour : a.colour.lighter(0.6));
        cairo_fill_preserve(cr);
        c.setColour(kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    if (!a.look)
        return;
    drawWheelCostumes(c, *a.look, a.w, a.h);
    for (const SegmentLabel& label : wheelLabels(*a.look, a.w, a.h)) {
        cairo_save(cr);
        cairo_translate(cr, label.cx, label.cy);
        cairo_rotate(cr, label.angle);
        // White letters with a dark rim where they stand out from their segment (WCAG AA), else dark ones.
        double clockwise = std::atan2(label.cx - cx, cy - label.cy) * 180.0 / M_PI;
        clockwise += clockwise < 0 ? 360 : 0;
        const int segment = int(clockwise / 45.0);
        const Rgb ground = segment % 2 ? a.colour : a.colour.lighter(0.6);
        const bool white = contrastRatio(kWhite, ground) >= 4.5;
        c.fitText(label.text, Box{-label.w / 2, -label.h / 2, label.w, label.h}, white ? kWhite : kInk, kInk,
                  white ? 3 : 0);
        cairo_restore(cr);
    }
}

void drawDisc(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    double cx = a.w / 2, cy = a.h / 2, r = std::min(a.w, a.h) / 2 - 2;
    c.circle(cx, cy, r);
    c.setColour(a.colour, 0.85);
    cairo_fill(cr);
    c.setColour(a.colour.lighter(0.6));
    for (int i = 0; i < 5; ++i) { // a star, so that its turning shows
        double angle = radians(-90 + 72 * i);
        double inner = radians(-90 + 72 * i + 36);
        if (i == 0)
            cairo_move_to(cr, cx + std::cos(angle) * r * 0.8, cy + std::sin(angle) * r * 0.8);
        else
            cairo_line_to(cr, cx + std::cos(angle) * r * 0.8, cy + std::sin(angle) * r * 0.8);
        cairo_line_to(cr, cx + std::cos(inner) * r * 0.35, cy + std::sin(inner) * r * 0.35);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

void drawPointer(const Canvas& c, const ShapeArgs& a)
{
    cairo_t* cr = c.cr();
    double cx = a.w / 2, cy = a.h / 2;
    cairo_move_to(cr, cx, 2);
    cairo_line_to(cr, cx + a.w * 0.4, cy);
    cairo_line_to(cr, cx, cy + a.h * 0.12);
    cairo_line_to(cr, cx - a.w * 0.4, cy);
    cairo_close_path(cr);
    c.setColour(a.colour);
    cairo_fill_preserve(cr);
    c.setColour(kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    c.circle(cx, cy, a.w * 0.3);
    c.setColour(kInk);
    cairo_fill(cr);
}

} // namespace assetgen
