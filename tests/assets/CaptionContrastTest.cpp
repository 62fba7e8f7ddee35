// Every word the generator draws on a picture reads against the picture beneath it: each picture of the
// catalogue is drawn as the generator draws it, once with its words and once without, and the letters' fill must
// reach WCAG AA contrast with the pixels around them. Words drawn on nothing (captions the game lays over its own
// cards) have no ground in their picture; the screens' test measures those where the game shows them.

#include "AssetFiles.h"

#include "CaptionLayout.h"
#include "Catalogue.h"
#include "Shapes.h"

#include "support/WordContrast.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assettest {
namespace {

/// The pictures are drawn in this process: Cairo's and fontconfig's caches are let go at the end, as the
/// generator does, so that the leak checker sees only what is ours.
class FontCachesReleased : public ::testing::Environment {
public:
    void TearDown() override
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};
const ::testing::Environment* const kFontCachesReleased = ::testing::AddGlobalTestEnvironment(new FontCachesReleased);

using testsupport::RgbaPicture;
using testsupport::WordMeasure;

const assetgen::Catalogue& TheCatalogue()
{
    static const assetgen::Catalogue catalogue = assetgen::loadCatalogue(cataloguePath());
    return catalogue;
}

/// The canvas's pixels as straight colours.
RgbaPicture PixelsOf(const assetgen::Canvas& canvas)
{
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    RgbaPicture picture;
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Cairo keeps premultiplied ARGB in the machine's byte order.
            const auto argb = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            const double a = ((argb >> 24) & 0xff) / 255.0;
            const auto channel = [a](uint32_t v) { return a > 0 ? std::min(1.0, (v & 0xff) / 255.0 / a) : 0.0; };
            picture.pixels.push_back({channel(argb >> 16), channel(argb >> 8), channel(argb), a});
        }
    return picture;
}

/// One piece of words of a picture: where it is and what it says.
struct Words {
    std::string text;
    assetgen::Box box;
};

struct Drawing {
    RgbaPicture with, without;
    std::vector<Words> words;
};

/// The picture as the generator draws it at one pixel a point, with and without its letters; the areas of its
/// words: the wheel's labels one by one, a glyph sheet's or strip's cells, else the whole picture (a caption, a
/// name plate, whatever words the shape draws).
Drawing Draw(const assetgen::Entry& entry)
{
    Drawing drawing;
    const int w = entry.size.width, h = entry.size.height;
    assetgen::Canvas with(w, h), without(w, h);
    without.setLettersHidden(true); // all else as drawn with them, plates under the words included
    const auto both = [&](const assetgen::Look& look, double x, double y, double cw, double ch, int frame, int frames) {
        assetgen::paint(with, look, x, y, cw, ch, {}, frame, frames);
        assetgen::paint(without, look, x, y, cw, ch, {}, frame, frames);
    };
    if (entry.kind == assetgen::Kind::GlyphSheet) {
        for (std::size_t i = 0; i < entry.chars.size(); ++i) {
            assetgen::Look glyph = entry.look;
            glyph.caption = std::string(1, entry.chars[i]);
            const double x = double(i) * entry.cell.width;
            both(glyph, x, 0, entry.cell.width, entry.cell.height, 0, 1);
            drawing.words.push_back({glyph.caption, {x, 0, double(entry.cell.width), double(entry.cell.height)}});
        }
    } else if (entry.kind == assetgen::Kind::Strip) {
        const int frames = int(entry.framePositions.size());
        for (int i = 0; i < frames; ++i) {
            const assetgen::Point& at = entry.framePositions[static_cast<std::size_t>(i)];
            both(entry.look, at.x, at.y, entry.cell.width, entry.cell.height, i, frames);
            drawing.words.push_back(
                {"frame " + std::to_string(i + 1),
                 {double(at.x), double(at.y), double(entry.cell.width), double(entry.cell.height)}});
        }
    } else {
        both(entry.look, 0, 0, w, h, 0, 1);
        if (entry.look.shape == "wheel") {
            for (const assetgen::SegmentLabel& label : assetgen::wheelLabels(entry.look, w, h))
                drawing.words.push_back({label.text, label.bounds});
        }
        if (drawing.words.empty())
            drawing.words.push_back(
                {entry.look.caption.empty() ? "its words" : entry.look.caption, {0, 0, double(w), double(h)}});
    }
    drawing.with = PixelsOf(with);
    drawing.without = PixelsOf(without);
    return drawing;
}

bool HasPixels(const assetgen::Entry& entry)
{
    return entry.kind == assetgen::Kind::Picture || entry.kind == assetgen::Kind::SheetFrame ||
           entry.kind == assetgen::Kind::GlyphSheet || entry.kind == assetgen::Kind::Strip;
}

/// The languages as the catalogue tags them; pictures without a tag carry symbols every language shares.
std::string LanguageOf(const assetgen::Entry& entry)
{
    return entry.look.lang.empty() ? "symbols" : entry.look.lang;
}

class CaptionContrast : public ::testing::TestWithParam<std::string> {};

TEST_P(CaptionContrast, WordsReadOnTheirPicture)
{
    int measured = 0;
    for (const assetgen::Entry& entry : TheCatalogue().entries) {
        if (!HasPixels(entry) || LanguageOf(entry) != GetParam())
            continue;
        const Drawing drawing = Draw(entry);
        for (const Words& words : drawing.words) {
            // A little room around the words' area for the ring of pixels they stand on.
            const int x = int(std::floor(words.box.x)) - 4, y = int(std::floor(words.box.y)) - 4;
            const int w = int(std::ceil(words.box.w)) + 8, h = int(std::ceil(words.box.h)) + 8;
            const WordMeasure measure = testsupport::MeasureWords(drawing.with, drawing.without, x, y, w, h, 1.0);
            if (!measure.found || measure.seeThroughShare > 0.5)
                continue; // drawn on nothing: the game's screens give them their ground
            ++measured;
            EXPECT_TRUE(measure.reads()) << entry.name << " \"" << words.text << "\" (" << GetParam()
                                         << "): " << measure.Describe();
        }
    }
    if (GetParam() != "symbols") {
        EXPECT_GT(measured, 0) << "no words of " << GetParam() << " on a picture of their own";
    }
}

TEST(CaptionContrastRatio, MatchesWcagExamples)
{
    const testsupport::Rgba black{0, 0, 0, 1}, white{1, 1, 1, 1}, grey{0x76 / 255.0, 0x76 / 255.0, 0x76 / 255.0, 1};
    EXPECT_NEAR(testsupport::ContrastRatio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(testsupport::ContrastRatio(white, white), 1.0, 1e-9);
    EXPECT_NEAR(testsupport::ContrastRatio(grey, white), 4.54, 0.01); // #767676, the lightest grey AA allows
}

INSTANTIATE_TEST_SUITE_P(contrast, CaptionContrast, ::testing::Values("JP", "ZH", "TW", "EN", "symbols"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace assettest
