#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class LabelAtlas;
class Ref;
class Sprite;
} // namespace engine

namespace Bramblewick {

/// What the day and night backgrounds share: the full-screen picture, the score and flower counters inside it,
/// and the counters' reactions to the run's notifications. The counters are hidden until "Game_Start".
class BackgroundBase : public engine::Layer {
public:
    /// Registers the five observers; subclasses call it first, then build their pictures.
    void onEnter() override;
    /// Removes the five observers.
    void onExit() override;

    void OnSkRingHit(engine::Ref* object);
    void OnSkHeartHit(engine::Ref* object);
    void OnNeedUpdateNum(engine::Ref* object);
    void OnShowEndPage(engine::Ref* object);
    void OnGameStart(engine::Ref* object);

    engine::Sprite* getBackground() const { return m_background; }
    engine::LabelAtlas* getScoreLabel() const { return m_scoreLabel; }
    engine::LabelAtlas* getFlowerLabel() const { return m_flowerLabel; }

    /// The flower label's resting scale.
    static constexpr float kFlowerLabelScale = 0.6f;

protected:
    BackgroundBase() = default;

    /// A number label showing "0" in the score's glyphs.
    static engine::LabelAtlas* CreateScoreLabel();
    /// A number label showing "0" in the flower glyphs, at its resting scale.
    static engine::LabelAtlas* CreateFlowerLabel();
    /// Stretches the picture to the visible rectangle.
    /// The full-screen picture behind everything, at the centre of the screen.
    void AddBackgroundPicture(const char* frameName);
    void StretchBackground();
    /// Both labels fade out at once, staying hidden until the run starts.
    void HideLabels();

    engine::Sprite* m_background = nullptr;
    engine::LabelAtlas* m_scoreLabel = nullptr;
    engine::LabelAtlas* m_flowerLabel = nullptr;
};

} // namespace Bramblewick
