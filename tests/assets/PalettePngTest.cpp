// The generator's PNG encodings read back through the engine's own decoder (the one both the desktop and the
// browser build run): palette files with their transparency, at every bit depth the encoder picks.
#include "PaletteQuantizer.h"
#include "PngEncoding.h"
#include "RgbaPicture.h"

#include "engine/nodes/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace assettest {
namespace {

using assetgen::PalettePicture;
using assetgen::RgbaPicture;

engine::Image decode(const std::vector<uint8_t>& png)
{
    engine::Image image;
    EXPECT_TRUE(image.initWithImageData(png.data(), png.size())) << image.getError();
    return image;
}

// The header's colour type and bit depth: IHDR's data starts after the 8-byte signature and 8 bytes of chunk head.
int colourType(const std::vector<uint8_t>& png)
{
    return png.size() > 25 ? png[25] : -1;
}
int bitDepth(const std::vector<uint8_t>& png)
{
    return png.size() > 24 ? png[24] : -1;
}

PalettePicture indexed(int width, int height, std::vector<std::array<uint8_t, 4>> palette)
{
    PalettePicture picture{width, height, std::move(palette), {}};
    for (int i = 0; i < width * height; ++i)
        picture.indices.push_back(static_cast<uint8_t>((i * 7 + i / width) % picture.palette.size()));
    return picture;
}

void expectDecodesTo(const PalettePicture& picture, int depth)
{
    const std::vector<uint8_t> png = assetgen::encodePalette(picture);
    EXPECT_EQ(colourType(png), 3);
    EXPECT_EQ(bitDepth(png), depth);
    const engine::Image image = decode(png);
    ASSERT_EQ(image.getWidth(), picture.width);
    ASSERT_EQ(image.getHeight(), picture.height);
    for (size_t i = 0; i < picture.indices.size(); ++i) {
        const auto& want = picture.palette[picture.indices[i]];
        for (int c = 0; c < 4; ++c)
            ASSERT_EQ(image.getData()[4 * i + c], want[c]) << "pixel " << i << " channel " << c;
    }
}

TEST(PalettePng, ThreeColoursWithClearAndHalfClearOnesDecodeExactlyAtTwoBits)
{
    // width 13: rows end inside a byte of packed indices
    expectDecodesTo(indexed(13, 5, {{0, 0, 0, 0}, {200, 40, 10, 128}, {250, 250, 250, 255}}), 2);
}

TEST(PalettePng, TwoAndSixteenColoursPackIntoOneAndFourBits)
{
    expectDecodesTo(indexed(9, 3, {{10, 20, 30, 0}, {255, 255, 0, 255}}), 1);
    std::vector<std::array<uint8_t, 4>> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back({static_cast<uint8_t>(i * 16), 80, static_cast<uint8_t>(255 - i * 16),
                           static_cast<uint8_t>(i < 4 ? i * 60 : 255)});
    expectDecodesTo(indexed(11, 7, sixteen), 4);
}

TEST(PalettePng, OpaqueEntriesAfterTheLastClearOneNeedNoTransparency)
{
    // Opaque entries beyond the shortened tRNS chunk stay opaque, and an all-opaque palette has none.
    std::vector<std::array<uint8_t, 4>> colours;
    for (int i = 0; i < 200; ++i)
        colours.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7,
                           static_cast<uint8_t>(i == 2  ? 0
                                                : i < 5 ? 100
                                                        : 255)});
    expectDecodesTo(indexed(40, 30, colours), 8);
    for (auto& c : colours)
        c[3] = 255;
    expectDecodesTo(indexed(40, 30, colours), 8);
}

// A disc over a clear ground with a soft edge, shaded by a gradient from left to right (and, where `bothWays`,
// from top to bottom too: tens of thousands of colours).
RgbaPicture softDisc(int size, bool bothWays = false)
{
    RgbaPicture picture{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - size / 2.0, y - size / 2.0) / (size / 2.0);
            uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = static_cast<uint8_t>(255 * x / size);
            p[1] = static_cast<uint8_t>(bothWays ? 120 + 100 * y / size : 150);
            p[2] = 60;
            p[3] = static_cast<uint8_t>(std::clamp((1.0 - d) * 8.0, 0.0, 1.0) * 255);
        }
    }
    return picture;
}

TEST(PalettePng, AQuantizedPictureKeepsItsAlphaEdgesAndColoursClose)
{
    const RgbaPicture picture = softDisc(300);
    const std::vector<uint8_t> png = assetgen::encodePng(picture, assetgen::PngColours::PaletteWhereItPays);
    EXPECT_EQ(colourType(png), 3);
    const engine::Image image = decode(png);
    ASSERT_EQ(image.getWidth(), picture.width);
    // Colour premultiplied by alpha, as it shows: the colour of a nearly clear pixel hardly matters.
    auto shown = [](const uint8_t* p, int c) { return c == 3 ? int(p[3]) : int(p[c]) * p[3] / 255; };
    double sum = 0;
    int worst = 0;
    for (size_t i = 0; i < picture.rgba.size() / 4; ++i) {
        const uint8_t* want = &picture.rgba[4 * i];
        const uint8_t* got = &image.getData()[4 * i];
        for (int c = 0; c < 4; ++c) {
            const int d = std::abs(shown(got, c) - shown(want, c));
            sum += d;
            worst = std::max(worst, d);
        }
        if (want[3] == 0 || want[3] == 255) {
            ASSERT_EQ(got[3], want[3]) << "alpha of pixel " << i;
        }
    }
    EXPECT_LT(sum / picture.rgba.size(), 1.0);
    EXPECT_LE(worst, 24);
}

TEST(PalettePng, APictureThatTwoHundredAndFiftySixColoursWouldBandKeepsItsFullColour)
{
    const RgbaPicture picture = softDisc(300, true);
    EXPECT_FALSE(assetgen::quantize(picture).has_value());
    const std::vector<uint8_t> png = assetgen::encodePng(picture, assetgen::PngColours::PaletteWhereItPays);
    EXPECT_EQ(colourType(png), 6);
    EXPECT_EQ(decode(png).getData(), picture.rgba);
}

TEST(PalettePng, FullColourIsExactAndTheSamePixelsGiveTheSameBytes)
{
    const RgbaPicture picture = softDisc(120);
    for (const std::vector<uint8_t>& full : {assetgen::encodeFullColour(picture), assetgen::encodeQuickly(picture)}) {
        EXPECT_EQ(colourType(full), 6);
        EXPECT_EQ(decode(full).getData(), picture.rgba);
    }
    EXPECT_EQ(assetgen::encodePng(picture, assetgen::PngColours::PaletteWhereItPays),
              assetgen::encodePng(picture, assetgen::PngColours::PaletteWhereItPays));
}

TEST(PalettePng, ASmallPictureTakesWhicheverFileIsSmaller)
{
    const RgbaPicture picture = softDisc(64);
    const std::vector<uint8_t> chosen = assetgen::encodePng(picture, assetgen::PngColours::PaletteWhereItPays);
    const std::vector<uint8_t> full = assetgen::encodeFullColour(picture);
    EXPECT_LE(chosen.size(), full.size());
    const auto palette = assetgen::quantize(picture);
    ASSERT_TRUE(palette.has_value());
    EXPECT_LE(chosen.size(), assetgen::encodePalette(*palette).size());
}

} // namespace
} // namespace assettest
