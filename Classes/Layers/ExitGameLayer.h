#pragma once

#include "Layers/PromptLayer.h"

namespace Bramblewick {

/// Asks whether to quit after the back key. Yes saves the profile and ends the application; no posts
/// "Game_ContinueFromPauseLayer" so the frozen scene resumes.
class ExitGameLayer : public PromptLayer {
public:
    static ExitGameLayer* create();

    void onDisAgreenBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void onAgreenBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

protected:
    float BuildCard(engine::Node* container) override;
    float CardWidthShare() const override { return 0.7f; }

private:
    ExitGameLayer() = default;

    /// The card is laid out as this wide; its picture is as wide, and tall enough for the question and the
    /// buttons (from 142 points above the centre to 210 below), with a margin.
    static constexpr float kCardWidth = 468.0f;
    static constexpr const char* kCardPicture = "Exit_Bg.png";
    static constexpr float kCardCentreY = -35.0f;
};

} // namespace Bramblewick
