// The words the tutorial shows, read from the pictures it really picks in each language: there, whole inside
// their picture, large enough to read and clearly darker or lighter than the plate they stand on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "LayerTestBed.h"
#include "Layers/TutorialLayer.h"
#include "engine/device/Device.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/Texture2D.h"

namespace layertest {
namespace {

using Bramblewick::TutorialLayer;

struct Colour {
    int r = 0, g = 0, b = 0;
    bool operator<(const Colour& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

/// WCAG relative luminance of an sRGB colour.
double Luminance(const Colour& c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(const Colour& a, const Colour& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// A caption picture's pixels as the sheet holds them (opaque pixels only count).
struct Caption {
    int width = 0, height = 0;
    std::vector<Colour> pixels;
    std::vector<bool> opaque;

    Colour at(int x, int y) const { return pixels[size_t(y * width + x)]; }
    bool isOpaque(int x, int y) const { return opaque[size_t(y * width + x)]; }
};

Caption ReadCaption(engine::Sprite* sprite)
{
    Caption caption;
    engine::SpriteFrame* frame = sprite->getSpriteFrame();
    if (frame == nullptr || frame->getTexture() == nullptr || frame->isRotated())
        return caption;
    engine::Texture2D* texture = frame->getTexture();
    const float scale = texture->getContentScale();
    const engine::Rect rect = frame->getRect();
    const int x0 = int(std::lround(rect.origin.x * scale)), y0 = int(std::lround(rect.origin.y * scale));
    caption.width = int(std::lround(rect.size.width * scale));
    caption.height = int(std::lround(rect.size.height * scale));
    const std::vector<std::uint8_t>& rgba = texture->getPixels();
    for (int y = 0; y < caption.height; ++y) {
        for (int x = 0; x < caption.width; ++x) {
            const size_t i = (size_t(y0 + y) * size_t(texture->getPixelsWide()) + size_t(x0 + x)) * 4;
            caption.pixels.push_back(Colour{rgba[i], rgba[i + 1], rgba[i + 2]});
            caption.opaque.push_back(rgba[i + 3] == 255);
        }
    }
    return caption;
}

/// The most frequent colour among the opaque pixels that `keep` accepts.
template <typename Keep>
Colour MostFrequent(const Caption& c, Keep keep)
{
    std::map<Colour, int> counts;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.isOpaque(x, y) && keep(c.at(x, y)))
                ++counts[c.at(x, y)];
    Colour best;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            best = colour;
        }
    return best;
}

class TutorialCaptionsTest : public LayerTest {
protected:
    /// Checks one caption picture: its plate is the picture's most frequent colour, its words the pixels that
    /// stand out from it.
    void CheckWords(engine::Sprite* sprite, const std::string& what)
    {
        SCOPED_TRACE(what);
        const Caption c = ReadCaption(sprite);
        ASSERT_GT(c.width, 0) << "no picture";
        const Colour plate = MostFrequent(c, [](const Colour&) { return true; });
        auto isInk = [&](const Colour& colour) { return Contrast(colour, plate) >= 3.0; };
        const Colour words = MostFrequent(c, isInk);
        EXPECT_GE(Contrast(words, plate), 4.5) << "the words hardly stand out from their plate";

        // Rows with ink, in bands: one band a line of words.
        const int margin = 4;
        std::vector<int> bandHeights;
        int run = 0, inkPixels = 0, atTheEdge = 0;
        for (int y = 0; y < c.height; ++y) {
            bool inkInRow = false;
            for (int x = 0; x < c.width; ++x) {
                if (!c.isOpaque(x, y) || !isInk(c.at(x, y)))
                    continue;
                ++inkPixels;
                inkInRow = true;
                if (x < margin || y < margin || x >= c.width - margin || y >= c.height - margin)
                    ++atTheEdge;
            }
            if (inkInRow)
                ++run;
            else if (run > 0) {
                bandHeights.push_back(run);
                run = 0;
            }
        }
        if (run > 0)
            bandHeights.push_back(run);
        ASSERT_GT(inkPixels, 0) << "no words";
        EXPECT_EQ(atTheEdge, 0) << "words at the picture's edge, where they would be cut";
        // Latin letters' dots and accents make short bands of their own; a line is a band of some height.
        const int tallest = *std::max_element(bandHeights.begin(), bandHeights.end());
        EXPECT_GE(tallest, kReadableLetters) << "the words are too small to read";
    }

    /// Letters of a line at least this many pixels high at one pixel a point, from the top of the tallest to the
    /// foot of the lowest: the game lays out 720 points across a phone, and the card shows at about its own size.
    static constexpr int kReadableLetters = 16;
};

TEST_F(TutorialCaptionsTest, EveryLanguageShowsReadableWordsOnEveryCaption)
{
    const char* captions[] = {"title", TutorialLayer::kFirstCaption, TutorialLayer::kLeftCaption,
                              TutorialLayer::kRightCaption, TutorialLayer::kBothSidesCaption};
    for (const char* device : {"ja", "zh", "zh-TW", "en"}) {
        engine::Device::getInstance()->setLanguageText(device);
        profile()->setLanguageType(Bramblewick::MainCharacter::LanguageTypeFromText(device));
        auto* tutorial = TutorialLayer::create();
        scene()->addChild(tutorial, 200);
        for (const char* name : captions) {
            auto* sprite = dynamic_cast<engine::Sprite*>(FindNamed(tutorial, name));
            ASSERT_NE(sprite, nullptr) << name;
            CheckWords(sprite, std::string(device) + " " + name);
        }
        tutorial->removeFromParent();
    }
}

} // namespace
} // namespace layertest
