#pragma once

#include "Layers/ModalLayer.h"
#include "engine/ui/Button.h"

namespace engine {
class Sprite;
}

namespace Bramblewick {

/// A self-running picture tutorial on a card: a ten-second loop of pictures and captions showing how to hold the
/// screen. The close button appears after the first loop, or at once when opened from the pause layer. Leaving
/// posts "tutoril_close" unless it was opened from the pause layer.
class TutorialLayer : public ModalLayer {
public:
    static TutorialLayer* create();

    void onEnter() override;
    void onExit() override;

    virtual bool getIsFromPauseLayer() const { return m_isFromPauseLayer; }
    virtual void setIsFromPauseLayer(bool fromPauseLayer) { m_isFromPauseLayer = fromPauseLayer; }

    /// Ten seconds after entering: the close button shows and pulses.
    void onFirstRoundFinish();
    void onQuit(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Sprite* getCard() const { return m_card; }
    engine::ui::Button* getCloseButton() const { return m_closeButton; }

    /// Length of one loop of the tutorial, seconds.
    static constexpr float kCycle = 10.0f;

    /// Names of the timed elements, for finding them in the card (children of the card's container).
    static constexpr const char* kHeroineIdle = "heroineIdle";
    static constexpr const char* kHeroineActive = "heroineActive";
    static constexpr const char* kHand = "hand";
    static constexpr const char* kPressCaption = "pressCaption";
    static constexpr const char* kFirstCaption = "firstCaption";
    static constexpr const char* kLeftCaption = "leftCaption";
    static constexpr const char* kRightCaption = "rightCaption";
    static constexpr const char* kBothSidesCaption = "bothSidesCaption";
    static constexpr const char* kRightArrow = "rightArrow";
    static constexpr const char* kLeftArrow = "leftArrow";

private:
    TutorialLayer() = default;

    bool m_isFromPauseLayer = false;
    engine::Sprite* m_card = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
};

} // namespace Bramblewick
