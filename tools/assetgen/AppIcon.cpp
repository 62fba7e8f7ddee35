#include "AppIcon.h"

#include "Canvas.h"

#include <cmath>
#include <filesystem>

namespace assetgen {

namespace {

// Full-bleed square: the launcher may cut it to a circle or a rounded square, so everything that matters
// stays inside the middle 80 per cent.
void drawAppIcon(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();

    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.07, 0.10, 0.25);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.16, 0.30, 0.45);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // The light, with a soft glow around it.
    const double lx = s * 0.5, ly = s * 0.38, lr = s * 0.13;
    cairo_pattern_t* glow = cairo_pattern_create_radial(lx, ly, lr * 0.5, lx, ly, lr * 2.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.93, 0.60, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.93, 0.60, 0.0);
    cairo_set_source(cr, glow);
    canvas.circle(lx, ly, lr * 2.6);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    canvas.setColour(Rgb{1.0, 0.96, 0.75});
    canvas.circle(lx, ly, lr);
    cairo_fill(cr);

    // The pond, its rippled reflection of the light, and a lily pad.
    const double waterTop = s * 0.62;
    canvas.setColour(Rgb{0.08, 0.22, 0.32});
    cairo_rectangle(cr, 0, waterTop, s, s - waterTop);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double y = waterTop + s * (0.06 + 0.07 * i);
        const double half = s * (0.16 - 0.04 * i);
        canvas.setColour(Rgb{1.0, 0.93, 0.60}, 0.8 - 0.2 * i);
        cairo_set_line_width(cr, s * 0.022);
        cairo_move_to(cr, lx - half, y);
        cairo_line_to(cr, lx + half, y);
        cairo_stroke(cr);
    }
    const double px = s * 0.27, py = s * 0.80, pr = s * 0.09;
    canvas.setColour(Rgb{0.35, 0.68, 0.38});
    cairo_move_to(cr, px, py);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, 1.0, 0.45);
    cairo_arc(cr, 0, 0, pr, 0.35, 2 * M_PI - 0.35);
    cairo_restore(cr);
    cairo_close_path(cr);
    cairo_fill(cr);
}

} // namespace

void writeAppIcons(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    for (int size : {192, 512}) {
        const Canvas canvas(size, size);
        drawAppIcon(canvas);
        canvas.savePng(folder + "/icon-" + std::to_string(size) + ".png");
    }
}

} // namespace assetgen
