#pragma once

#include "DrawCanvas.h"
#include "ScreenFit.h"

namespace engine {
class LocalInterstitialPlugin;
}

namespace platform {

/// The local ad plug-in's interstitial as a front-end shows it: a card over the whole screen, closed by a
/// click, a tap or a key.
class InterstitialCard {
public:
    /// Whether the plug-in in use is the local one and has an ad on screen.
    bool IsShowing() const;
    /// Closes the ad on screen (the plug-in tells the game at its next tick).
    void Close();
    /// The centre of the card's close cross, in output pixels (any tap closes the card; this is where a player
    /// would tap).
    static engine::Vec2 ClosePlace(const ScreenFit& fit);
    /// Draws the card over the device screen when an ad is showing.
    void Draw(DrawCanvas& canvas, const ScreenFit& fit) const;

private:
    static engine::LocalInterstitialPlugin* Plugin();
};

} // namespace platform
