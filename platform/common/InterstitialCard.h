#pragma once

#include "ScreenFit.h"

struct SDL_Renderer;

namespace engine {
class LocalInterstitialPlugin;
}

/// The local ad plug-in's interstitial as the window shows it: a card over the whole screen, closed by a
/// click or a key.
class InterstitialCard
{
public:
    /// Whether the plug-in in use is the local one and has an ad on screen.
    bool IsShowing() const;
    /// Closes the ad on screen (the plug-in tells the game at its next tick).
    void Close();
    /// Draws the card over the device screen when an ad is showing.
    void Draw(SDL_Renderer* renderer, const ScreenFit& fit) const;

private:
    static engine::LocalInterstitialPlugin* Plugin();
};
