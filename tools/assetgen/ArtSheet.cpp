/*
 * Draws two kinds of overview picture for people to look through. writeContactSheet lays out the
 * catalogue's drawable entries in a grid, painting each through its look, outlining its reserved
 * and caption areas and labelling it with name, size, kind and place of use. writeGallery instead
 * reads finished screenshots from a folder and arranges them by screen and size. Both work out the
 * whole canvas size first, then draw from top to bottom and save a PNG at the end.
 */
#include "ArtSheet.h"

#include "Canvas.h"
#include "CaptionLayout.h"
#include "Shapes.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {

/// Where the game shows a picture, by the start of its name.
std::string usedBy(const std::string& name)
{
    // The first matching prefix wins, so a longer prefix must stand before a shorter one that it
    // starts with: "C_sunKite_Explode" before "C_", "LoveBook.png" before "LoveBook",
    // "Btn_tutorial_close" before "Btn_tutorial". In the other order the special entry would not
    // be reached.
    static const std::pair<const char*, const char*> uses[] = {
        {"title_", "title"},
        {"UI_PlayBtn", "title, end page, pause, continue page"},
        {"Btn_pause", "run"},
        {"bestScore", "end page"},
        {"UI_Item_Heart", "end page, rewards"},
        {"BtnClothes", "end page"},
        {"new.png", "end page"},
        {"Btn_LoveBook.png", "end page"},
        {"Btn_sceneBg", "end page"},
        {"BackGround", "day background"},
        {"bg_", "day background"},
        {"Bg2_", "night background"},
        {"LoveBar", "love bar"},
        {"LoveArrow", "love bar"},
        {"LoveBook_Bg_Outside", "love bar"},
        {"LoveStatus_", "love bar"},
        {"LoveBook.png", "falling item"},
        {"LoveBook", "love book"},
        {"Btn_LoveBook_", "love book"},
        {"Btn_LoveStatus", "love book"},
        {"Sprite_tutorial", "tutorial"},
        {"tutorial_", "tutorial"},
        {"Btn_tutorial_close", "tutorial"},
        {"Btn_tutorial", "pause"},
        {"Btn_BgMusic", "pause"},
        {"Btn_EffectMusic", "pause"},
        {"Sprite_Rate", "rating prompt"},
        {"RateLayer", "rating prompt"},
        {"Btn_rate", "rating prompt"},
        {"Btn_willnotrate", "rating prompt"},
        {"Exit_Text", "exit prompt"},
        {"Btn_yes", "exit prompt, shop"},
        {"Btn_no", "exit prompt, shop"},
        {"BtnReturn", "shop, wheel, love book, continue page"},
        {"buyBtn", "shop"},
        {"Tip_", "shop"},
        {"card_bg", "shop"},
        {"C_sunKite_Explode", "run (heroine hit)"},
        {"C_", "shop"},
        {"CardSelected", "shop"},
        {"flower_price_bg", "rewards"},
        {"Sprite_big_circle", "luck wheel"},
        {"Sprite_circleText", "luck wheel"},
        {"Sprite_bigCircle", "luck wheel (daily sign)"},
        {"Btn_big_circle", "luck wheel"},
        {"Btn_luckcircle", "luck wheel"},
        {"empty_En", "luck wheel"},
        {"EndPage_AdsBanner_Banner", "continue page"},
        {"EndPage_AdsRestartTip", "continue page"},
        {"EndPage_", "end page (reward offer)"},
        {"FlowerIncrease", "end page (reward offer)"},
        {"Item_", "falling item"},
        {"Sprite_Ren_Item", "falling item"},
        {"Sprite_Hv_Item", "falling item"},
        {"Sk_happy", "run (heroine)"},
        {"Sk", "run (heroine)"},
        {"Mh", "run (companion)"},
        {"empty.png", "run (heroine)"},
        {"exploreSFX", "run (effect)"},
        {"sfxEatRing", "run (effect)"},
        {"scoreNumber", "numbers: score, page"},
        {"flowerNumber", "numbers: flowers, prices"},
        {"FireBallSfx", "run (effect)"},
        {"LoveBookHeartSfx", "end page (effect)"},
    };
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test. A name that matches nothing gets an empty text, and so a blank third line on
    // the sheet.
    for (const auto& [prefix, use] : uses)
        if (name.rfind(prefix, 0) == 0)
            return use;
    return "";
}

/// One line of small text from (x, y), shrunk to `maxWidth` when given.
void label(const Canvas& c, const std::string& text, double x, double y, double size, const Rgb& colour,
           double maxWidth = 0)
{
    cairo_t* cr = c.cr();
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Scales the font by the share that fits: text of size 20 that runs 300 wide gets size 10 for
    // a room of 150. Text that already fits keeps its size. The y given is the baseline, not the
    // top.
    if (maxWidth > 0 && ext.x_advance > maxWidth)
        cairo_set_font_size(cr, size * maxWidth / ext.x_advance);
    cairo_move_to(cr, x, y);
    c.setColour(colour);
    cairo_show_text(cr, text.c_str());
}

void checkerboard(const Canvas& c, double x, double y, double w, double h)
{
    const double step = 8;
    for (double j = 0; j < h; j += step)
        for (double i = 0; i < w; i += step) {
            const bool dark = (int(i / step) + int(j / step)) % 2;
            // The last column and row are trimmed to the area, so a width of 20 is covered by
            // squares of 8, 8 and 4. The pattern shows where a picture is transparent.
            cairo_rectangle(c.cr(), x + i, y + j, std::min(step, w - i), std::min(step, h - j));
            c.setColour(dark ? Rgb{0.78, 0.78, 0.8} : Rgb{0.9, 0.9, 0.92});
            cairo_fill(c.cr());
        }
}

bool drawable(const Entry& e)
{
    // Besides leaving out sounds, this guarantees the positive sizes that the contact sheet
    // divides by when it fits a picture into its cell.
    return e.kind != Kind::Sound && e.size.width > 0 && e.size.height > 0;
}

void outline(const Canvas& c, const Box& box, double scale, double x, double y, const Rgb& colour)
{
    cairo_t* cr = c.cr();
    // The box is scaled by hand, outside the picture's own transform, so line and dashes stay
    // equally thick at any scale. The dash pattern is cleared at the end because it would
    // otherwise carry over to later strokes on this canvas.
    const double dashes[] = {4, 3};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_rectangle(cr, x + box.x * scale, y + box.y * scale, box.w * scale, box.h * scale);
    c.setColour(colour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

} // namespace

void writeContactSheet(const Catalogue& catalogue, const std::string& path, int cellSize)
{
    std::vector<const Entry*> entries;
    for (const Entry& e : catalogue.entries)
        if (drawable(e))
            entries.push_back(&e);
    // The text strip has three lines and is at least 33 pixels high: a cell of 120 gets 33, one of
    // 160 gets 40.
    const int columns = 10, textHeight = std::max(33, cellSize / 4), pad = 8;
    const int cellW = cellSize + 2 * pad, cellH = cellSize + textHeight + 2 * pad;
    // Rounds up so that a partly filled last row still gets its space: 23 entries make 3 rows.
    const int rows = (int(entries.size()) + columns - 1) / columns;
    const int header = 40;
    Canvas canvas(columns * cellW, header + rows * cellH);
    cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
    cairo_paint(canvas.cr());
    label(canvas,
          "Pondlight placeholder art: " + std::to_string(entries.size()) +
              " pictures (magenta: the game draws here, cyan: the picture's words)",
          pad, 26, 18, Rgb{0.1, 0.1, 0.1});
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = *entries[i];
        const double x0 = double(i % columns) * cellW + pad, y0 = header + double(i / columns) * cellH + pad;
        // Shrinks to fit but does not enlarge. In a cell of 160 a picture of 400 x 200 gets the
        // scale 0.4 and becomes 160 x 80, centred with 40 pixels above and below.
        const double scale = std::min(1.0, std::min(double(cellSize) / e.size.width, double(cellSize) / e.size.height));
        const double w = e.size.width * scale, h = e.size.height * scale;
        const double x = x0 + (cellSize - w) / 2, y = y0 + (cellSize - h) / 2;
        checkerboard(canvas, x, y, w, h);
        cairo_t* cr = canvas.cr();
        // Between save and restore the painting uses the entry's own units; the outlines and
        // labels after it are placed in sheet pixels again.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        const std::string pose = e.animations.empty() ? std::string() : e.animations.front().pose;
        const bool strip = !e.framePositions.empty();
        if (strip) {
            // Each frame goes to its place in the strip with its own index and the total. This
            // branch comes first, so an entry with frame positions is drawn as a strip whatever
            // its kind.
            for (size_t f = 0; f < e.framePositions.size(); ++f)
                paint(canvas, e.look, e.framePositions[f].x, e.framePositions[f].y, e.cell.width, e.cell.height, {},
                      int(f), int(e.framePositions.size()));
        } else if (e.kind == Kind::GlyphSheet) {
            for (size_t g = 0; g < e.chars.size(); ++g) {
                // The glyph's character is set as the caption of a copy, as the catalogue's look
                // is const and shared by all cells. With cells 30 wide, character 3 starts at 90.
                Look glyph = e.look;
                glyph.caption = std::string(1, e.chars[g]);
                paint(canvas, glyph, double(g) * e.cell.width, 0, e.cell.width, e.cell.height);
            }
        } else {
            paint(canvas, e.look, 0, 0, e.size.width, e.size.height, pose);
        }
        cairo_restore(cr);
        for (const Box& k : e.look.keepFree)
            outline(canvas, k, scale, x, y, Rgb{0.9, 0.1, 0.8});
        for (const Box& a : captionAreas(e.look, e.size.width, e.size.height))
            outline(canvas, a, scale, x, y, Rgb{0.1, 0.7, 0.9});
        const double textY = y0 + cellSize + 14;
        // The room runs from the text's left edge to the end of the cell, so a long name is shrunk
        // before it can enter the next column.
        const double line = textHeight / 3.0, room = cellW - pad;
        label(canvas, e.name, x0, textY, line * 0.85, Rgb{0.05, 0.05, 0.05}, room);
        label(canvas, std::to_string(e.size.width) + " x " + std::to_string(e.size.height) + "  " + kindName(e.kind),
              x0, textY + line, line * 0.75, Rgb{0.3, 0.3, 0.35}, room);
        label(canvas, usedBy(e.name), x0, textY + 2 * line, line * 0.75, Rgb{0.1, 0.35, 0.6}, room);
    }
    canvas.savePng(path);
}

void writeGallery(const std::string& folder, const std::string& path, int rowHeight)
{
    const std::regex pattern(R"((\d+)-([A-Za-z-]+)@(\d+)x(\d+)\.png)");
    std::map<std::string, std::map<std::pair<int, int>, std::string>> rows; // "NN-screen" -> size -> file
    std::map<std::pair<int, int>, int> sizes;                               // in order of width, then height
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        std::smatch m;
        const std::string file = item.path().filename().string();
        if (!std::regex_match(file, m, pattern))
            continue;
        const std::pair<int, int> size{std::stoi(m[3]), std::stoi(m[4])};
        rows[m[1].str() + "-" + m[2].str()][size] = item.path().string();
        // Only the keys matter here: the map gathers the distinct sizes in sorted order, one
        // column for each.
        sizes[size] = 0;
    }
    if (rows.empty())
        throw std::runtime_error("no screenshots named NN-screen@WxH.png in " + folder);
    // Each column as wide as its tallest-scaled picture: the sizes differ in shape (phones, a tablet).
    std::vector<std::pair<int, int>> columns;
    for (const auto& [size, unused] : sizes)
        columns.push_back(size);
    std::vector<int> columnWidth;
    // At a row height of 640 a 720 x 1280 screenshot is 360 wide, and with 12 pixels of spacing
    // its column takes 372.
    for (const auto& size : columns)
        columnWidth.push_back(int(double(size.first) / size.second * rowHeight) + 12);
    const int labelWidth = 150, header = 28;
    int width = labelWidth;
    for (int w : columnWidth)
        width += w;
    Canvas canvas(width, header + int(rows.size()) * (rowHeight + 12));
    cairo_set_source_rgb(canvas.cr(), 0.12, 0.12, 0.14);
    cairo_paint(canvas.cr());
    int x = labelWidth;
    for (size_t c = 0; c < columns.size(); ++c) {
        label(canvas, std::to_string(columns[c].first) + "x" + std::to_string(columns[c].second), x + 4, 19, 13,
              Rgb{1, 1, 1});
        x += columnWidth[c];
    }
    int y = header;
    for (const auto& [screen, files] : rows) {
        // Drops the sorting number up to the first dash, so "03-end-page" is labelled "end-page".
        label(canvas, screen.substr(screen.find('-') + 1), 8, y + rowHeight / 2.0, 14, Rgb{1, 1, 1});
        x = labelWidth;
        for (size_t c = 0; c < columns.size(); ++c) {
            // A screen without a shot of this size leaves a gap; x advances all the same, which
            // keeps the columns aligned.
            auto found = files.find(columns[c]);
            if (found != files.end()) {
                // Cairo reports a failed load through the surface's status, not a null pointer. An
                // unreadable file therefore leaves its cell empty, and the surface is destroyed in
                // both cases.
                cairo_surface_t* shot = cairo_image_surface_create_from_png(found->second.c_str());
                if (cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS) {
                    const double scale = double(rowHeight) / cairo_image_surface_get_height(shot);
                    cairo_save(canvas.cr());
                    cairo_translate(canvas.cr(), x + 6, y + 6);
                    cairo_scale(canvas.cr(), scale, scale);
                    // The source is set after translate and scale, because Cairo fixes its
                    // position by the transform in force at that moment. The filter belongs to
                    // this new source, so it has to follow. Painting then touches only the
                    // picture's area, as a surface source is transparent beyond its edges.
                    cairo_set_source_surface(canvas.cr(), shot, 0, 0);
                    cairo_pattern_set_filter(cairo_get_source(canvas.cr()), CAIRO_FILTER_GOOD);
                    cairo_paint(canvas.cr());
                    cairo_restore(canvas.cr());
                }
                cairo_surface_destroy(shot);
            }
            x += columnWidth[c];
        }
        y += rowHeight + 12;
    }
    canvas.savePng(path);
}

} // namespace assetgen
