#pragma once

#include "Layers/BackgroundBase.h"

#include "engine/core/Vec2.h"

namespace Bramblewick {

/// The night background: a moon, a roof, flowers and two clouds that cross the sky again and again.
class Background_MarrigeLayer : public BackgroundBase {
public:
    static Background_MarrigeLayer* create();

    void onEnter() override;
    void onExit() override;

private:
    Background_MarrigeLayer() = default;

    /// Adds a picture of the background's sheet whose anchor lands on the given screen point.
    engine::Sprite* AddDecoration(const char* frameName, const engine::Vec2& screenPoint, int z);
    /// The picture-local position of a screen point (the picture is already stretched).
    engine::Vec2 ToPictureSpace(const engine::Vec2& screenPoint) const;
    /// Forever: cross to just past the left edge in the given time, jump back to just past the right edge.
    void StartCrossing(engine::Sprite* cloud, float crossingTime) const;
};

} // namespace Bramblewick
