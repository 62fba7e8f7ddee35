// Where the placeholder pictures carry their words: inside the picture, clear of what the game draws on it,
// and in the language each localised variant is for.
#include "CaptionLayout.h"
#include "Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace assettest {
namespace {

const assetgen::Catalogue& Catalogue()
{
    static const assetgen::Catalogue catalogue =
        assetgen::loadCatalogue(std::string(PONDLIGHT_SOURCE_DIR) + "/assets/catalogue.json");
    return catalogue;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(CaptionLayout, EveryCaptionLiesInItsPictureAndClearOfWhatTheGameDrawsThere)
{
    int captions = 0;
    for (const assetgen::Entry& e : Catalogue().entries) {
        const double w = e.size.width, h = e.size.height;
        for (const assetgen::Box& area : assetgen::captionAreas(e.look, w, h)) {
            ++captions;
            EXPECT_FALSE(area.empty()) << e.name;
            EXPECT_GE(area.x, 0) << e.name;
            EXPECT_GE(area.y, 0) << e.name;
            EXPECT_LE(area.x + area.w, w + 0.01) << e.name;
            EXPECT_LE(area.y + area.h, h + 0.01) << e.name;
            for (const assetgen::Box& kept : e.look.keepFree)
                EXPECT_FALSE(area.intersects(kept)) << e.name;
        }
        if (!e.look.caption.empty() && e.look.shape != "digits")
            EXPECT_FALSE(assetgen::captionArea(e.look, w, h).empty()) << e.name << " has words and nowhere to put them";
    }
    EXPECT_GT(captions, 100);
}

TEST(CaptionLayout, ACaptionMovesOutOfAKeepFreeAreaToTheLargestFreePiece)
{
    assetgen::Look look;
    look.shape = "button";
    look.caption = "PAY";
    // A button 400 x 60: the shape wants its middle; the game draws a number over the middle and the right.
    look.keepFree = {assetgen::Box{112, 0, 200, 60}};
    const assetgen::Box area = assetgen::captionArea(look, 400, 60);
    EXPECT_LE(area.x + area.w, 112);
    EXPECT_GT(area.w, 60);
    EXPECT_DOUBLE_EQ(area.h, 30); // still the shape's own height band
}

TEST(CaptionLayout, WheelLabelsStayOnTheWheelAndOffTheGamesOwnCaptions)
{
    for (const assetgen::Entry& e : Catalogue().entries) {
        if (e.look.shape != "wheel")
            continue;
        const auto labels = assetgen::wheelLabels(e.look, e.size.width, e.size.height);
        size_t worded = 0;
        for (const std::string& segment : e.look.segments)
            worded += !segment.empty();
        EXPECT_EQ(labels.size(), worded);
        for (const assetgen::SegmentLabel& label : labels)
            for (const assetgen::Box& kept : e.look.keepFree)
                EXPECT_FALSE(label.bounds.intersects(kept)) << label.text;
        // The costume prizes: on the coloured disc (radius 0.94 of the wheel's), clear of the game's own pictures.
        const double cx = e.size.width / 2.0, cy = e.size.height / 2.0;
        const double r = std::min(e.size.width, e.size.height) / 2.0 - 2;
        for (const assetgen::SegmentLabel& spot : assetgen::wheelCostumeSpots(e.look, e.size.width, e.size.height)) {
            EXPECT_GT(spot.w, r * 0.2) << spot.text;
            for (const double x : {spot.bounds.x, spot.bounds.x + spot.bounds.w})
                for (const double y : {spot.bounds.y, spot.bounds.y + spot.bounds.h})
                    EXPECT_LE(std::hypot(x - cx, y - cy), r * 0.94) << spot.text;
            for (const assetgen::Box& kept : e.look.keepFree)
                EXPECT_FALSE(spot.bounds.intersects(kept)) << spot.text;
        }
    }
}

TEST(CaptionLayout, EveryLocalisedVariantSpeaksItsOwnLanguage)
{
    int variants = 0;
    for (const assetgen::Entry& e : Catalogue().entries) {
        const std::string& lang = e.look.lang;
        if (EndsWith(e.name, "_Jp.png"))
            EXPECT_EQ(lang, "JP") << e.name;
        if (EndsWith(e.name, "_Tw.png"))
            EXPECT_EQ(lang, "TW") << e.name;
        if (EndsWith(e.name, "_En.png"))
            EXPECT_EQ(lang, "EN") << e.name;
        if (lang != "JP" && lang != "TW" && lang != "ZH")
            continue;
        ++variants;
        // Chinese and Japanese words are not plain ASCII (numbers and signs alone may be shared).
        bool wide = false;
        for (unsigned char c : e.look.caption)
            wide = wide || c >= 0x80;
        EXPECT_TRUE(wide) << e.name << " carries \"" << e.look.caption << "\"";
    }
    EXPECT_GT(variants, 60);
}

} // namespace
} // namespace assettest
