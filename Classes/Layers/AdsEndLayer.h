#pragma once

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"

namespace Bramblewick {

/// The end page's reward offer: a banner sliding in and a watch button. Pressing it shows the pop-up ad and, from
/// then on while the offer is in the scene, every closed pop-up pays 10 flowers. Only its button takes touches.
/// The scene adds it (ZOrder::kRewardOffer) with the end page's buttons and removes it with them.
class AdsEndLayer : public engine::Layer {
public:
    static AdsEndLayer* create();

    /// Flowers paid per closed pop-up.
    static constexpr int kRewardFlowers = 10;

    void onEnter() override;
    void onExit() override;

    void touchSeeAdsBtnCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    /// "AdsDismissed_PopUp" once the button was pressed: 10 flowers with an animation.
    void OnPopUpAdsFinished(engine::Ref* object);
    void FinishRewardAction(engine::Node* node);

    engine::Sprite* getBanner() const { return m_banner; }
    engine::Sprite* getPriceTip() const { return m_priceTip; }
    engine::ui::Button* getWatchButton() const { return m_watchButton; }

private:
    AdsEndLayer() = default;

    engine::Sprite* m_banner = nullptr;
    engine::Sprite* m_priceTip = nullptr;
    engine::ui::Button* m_watchButton = nullptr;
};

} // namespace Bramblewick
