#pragma once

#include "Layers/PromptLayer.h"

namespace Bramblewick {

/// Asks the player to rate the game. Accepting sets the rated flag and opens the store page; refusing records
/// nothing, so the prompt comes again next time.
class RatingLayer : public PromptLayer {
public:
    static RatingLayer* create();

    void onDisAgreenBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void onAgreenBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    /// The store page, a setting of the build.
    static const char* StoreUrl();

    /// Name of the reward picture in the card.
    static constexpr const char* kRewardPicture = "rewardPicture";

protected:
    float BuildCard(engine::Node* container) override;
    float CardWidthShare() const override { return 0.9f; }
    void AfterPopIn(engine::Node* container) override;

private:
    RatingLayer() = default;
};

} // namespace Bramblewick
