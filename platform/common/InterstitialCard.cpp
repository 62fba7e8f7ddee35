#include "InterstitialCard.h"

#include <SDL.h>

#include "engine/AdsPluginRegistry.h"
#include "engine/LocalInterstitialPlugin.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

/// Capitals of 3 x 5 cells, one row per 3 bits (top row first), for the card's few words.
std::uint16_t Glyph(char letter)
{
    switch (letter) {
    case 'A': return 0b010'101'111'101'101;
    case 'C': return 0b011'100'100'100'011;
    case 'D': return 0b110'101'101'101'110;
    case 'E': return 0b111'100'110'100'111;
    case 'L': return 0b100'100'100'100'111;
    case 'O': return 0b010'101'101'101'010;
    case 'P': return 0b110'101'110'100'100;
    case 'S': return 0b011'100'010'001'110;
    case 'T': return 0b111'010'010'010'010;
    default: return 0;
    }
}

/// Draws the words centred on (centreX, top) with cells of `cell` pixels.
void DrawWords(SDL_Renderer* renderer, std::string_view words, float centreX, float top, float cell)
{
    const float advance = cell * 4.0f;
    float x = centreX - (advance * static_cast<float>(words.size()) - cell) * 0.5f;
    for (char letter : words) {
        const std::uint16_t bits = Glyph(letter);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (bits & (1u << ((4 - row) * 3 + (2 - column)))) {
                    const SDL_FRect block{x + column * cell, top + row * cell, cell, cell};
                    SDL_RenderFillRectF(renderer, &block);
                }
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

void InterstitialCard::Draw(SDL_Renderer* renderer, const ScreenFit& fit) const
{
    if (!IsShowing())
        return;
    const float width = fit.screenWidth * fit.scale;
    const float height = fit.screenHeight * fit.scale;
    const float unit = width / 100.0f;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    const SDL_FRect screen{fit.offsetX, fit.offsetY, width, height};
    SDL_SetRenderDrawColor(renderer, 10, 14, 30, 235);
    SDL_RenderFillRectF(renderer, &screen);

    const SDL_FRect card{fit.offsetX + 8 * unit, fit.offsetY + height * 0.2f, 84 * unit, height * 0.6f};
    SDL_SetRenderDrawColor(renderer, 250, 246, 236, 255);
    SDL_RenderFillRectF(renderer, &card);
    const SDL_FRect band{card.x, card.y, card.w, 16 * unit};
    SDL_SetRenderDrawColor(renderer, 236, 120, 64, 255);
    SDL_RenderFillRectF(renderer, &band);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    DrawWords(renderer, "AD", card.x + card.w * 0.5f, band.y + 3 * unit, 2 * unit);

    // A play sign in the middle of the card.
    const float cx = card.x + card.w * 0.5f, cy = card.y + card.h * 0.5f, r = 14 * unit;
    const SDL_Color accent{236, 120, 64, 255};
    const SDL_Vertex triangle[3] = {{{cx - r * 0.6f, cy - r}, accent, {0, 0}},
                                    {{cx + r, cy}, accent, {0, 0}},
                                    {{cx - r * 0.6f, cy + r}, accent, {0, 0}}};
    SDL_RenderGeometry(renderer, nullptr, triangle, 3, nullptr, 0);

    // The close cross in the card's corner.
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    const float crossX = card.x + card.w - 10 * unit, crossY = card.y + 3 * unit, size = 10 * unit;
    for (float t = -unit * 0.6f; t <= unit * 0.6f; t += 0.5f) {
        SDL_RenderDrawLineF(renderer, crossX + t, crossY, crossX + size + t, crossY + size);
        SDL_RenderDrawLineF(renderer, crossX + size + t, crossY, crossX + t, crossY + size);
    }

    SDL_SetRenderDrawColor(renderer, 90, 90, 100, 255);
    DrawWords(renderer, "TAP TO CLOSE", card.x + card.w * 0.5f, card.y + card.h - 12 * unit, 1.5f * unit);
}
