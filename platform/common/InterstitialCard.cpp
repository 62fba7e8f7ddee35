#include "InterstitialCard.h"

#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/LocalInterstitialPlugin.h"

#include <cstdint>
#include <string_view>

namespace platform {

namespace {

/// Capitals of 3 x 5 cells, one row per 3 bits (top row first), for the card's few words.
std::uint16_t Glyph(char letter)
{
    switch (letter) {
    case 'A':
        return 0b010'101'111'101'101;
    case 'C':
        return 0b011'100'100'100'011;
    case 'D':
        return 0b110'101'101'101'110;
    case 'E':
        return 0b111'100'110'100'111;
    case 'L':
        return 0b100'100'100'100'111;
    case 'O':
        return 0b010'101'101'101'010;
    case 'P':
        return 0b110'101'110'100'100;
    case 'S':
        return 0b011'100'010'001'110;
    case 'T':
        return 0b111'010'010'010'010;
    default:
        return 0;
    }
}

/// Draws the words centred on (centreX, top) with cells of `cell` pixels.
void DrawWords(DrawCanvas& canvas, std::string_view words, float centreX, float top, float cell, DrawColour colour)
{
    const float advance = cell * 4.0f;
    float x = centreX - (advance * static_cast<float>(words.size()) - cell) * 0.5f;
    for (char letter : words) {
        const std::uint16_t bits = Glyph(letter);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (bits & (1u << ((4 - row) * 3 + (2 - column))))
                    canvas.FillRect(x + column * cell, top + row * cell, cell, cell, colour);
        x += advance;
    }
}

} // namespace

engine::LocalInterstitialPlugin* InterstitialCard::Plugin()
{
    return dynamic_cast<engine::LocalInterstitialPlugin*>(engine::AdsPluginRegistry::getInstance()->getPlugin());
}

bool InterstitialCard::IsShowing() const
{
    const engine::LocalInterstitialPlugin* plugin = Plugin();
    return plugin && plugin->isShowing();
}

void InterstitialCard::Close()
{
    if (engine::LocalInterstitialPlugin* plugin = Plugin(); plugin && plugin->isShowing())
        plugin->closeAd();
}

namespace {

/// The card's parts in output pixels; `unit` is a hundredth of the screen's width.
struct CardLayout {
    float unit, cardX, cardY, cardW, cardH, crossX, crossY, crossSize;

    explicit CardLayout(const ScreenFit& fit)
    {
        const float width = fit.screenWidth * fit.scale;
        const float height = fit.screenHeight * fit.scale;
        unit = width / 100.0f;
        cardX = fit.offsetX + 8 * unit;
        cardY = fit.offsetY + height * 0.2f;
        cardW = 84 * unit;
        cardH = height * 0.6f;
        // Inside the band with a margin, its strokes' width included, so that no edge cuts it.
        crossSize = 9 * unit;
        crossX = cardX + cardW - crossSize - 3.5f * unit;
        crossY = cardY + 3.5f * unit;
    }
};

} // namespace

engine::Vec2 InterstitialCard::ClosePlace(const ScreenFit& fit)
{
    const CardLayout card(fit);
    return {card.crossX + card.crossSize * 0.5f, card.crossY + card.crossSize * 0.5f};
}

void InterstitialCard::Draw(DrawCanvas& canvas, const ScreenFit& fit) const
{
    if (!IsShowing())
        return;
    const CardLayout layout(fit);
    const float unit = layout.unit;
    const float cardX = layout.cardX, cardY = layout.cardY, cardW = layout.cardW, cardH = layout.cardH;
    // Dark enough for the white words on it to stand out by 4.5:1.
    const DrawColour accent{196, 78, 28, 255};
    const DrawColour white{255, 255, 255, 255};

    canvas.FillRect(fit.offsetX, fit.offsetY, fit.screenWidth * fit.scale, fit.screenHeight * fit.scale,
                    DrawColour{10, 14, 30, 235});

    canvas.FillRect(cardX, cardY, cardW, cardH, DrawColour{250, 246, 236, 255});
    canvas.FillRect(cardX, cardY, cardW, 16 * unit, accent);
    DrawWords(canvas, "AD", cardX + cardW * 0.5f, cardY + 3 * unit, 2 * unit, white);

    // A play sign in the middle of the card.
    const float cx = cardX + cardW * 0.5f, cy = cardY + cardH * 0.5f, r = 14 * unit;
    canvas.FillTriangle(cx - r * 0.6f, cy - r, cx + r, cy, cx - r * 0.6f, cy + r, accent);

    // The close cross in the band's corner.
    const float crossX = layout.crossX, crossY = layout.crossY, size = layout.crossSize;
    canvas.FillLine(crossX, crossY, crossX + size, crossY + size, 1.2f * unit, white);
    canvas.FillLine(crossX + size, crossY, crossX, crossY + size, 1.2f * unit, white);

    DrawWords(canvas, "TAP TO CLOSE", cardX + cardW * 0.5f, cardY + cardH - 12 * unit, 1.5f * unit,
              DrawColour{90, 90, 100, 255});
    canvas.Flush();
}

} // namespace platform
