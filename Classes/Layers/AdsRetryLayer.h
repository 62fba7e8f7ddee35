#pragma once

#include "engine/nodes/Layer.h"
#include "engine/ui/Button.h"

namespace engine {
class Sprite;
}

namespace Bramblewick {

/// The continue page of a failed run. Its play button shows the pop-up ad; when a pop-up closes the run
/// continues ("ContinueGame"). Its return button refuses ("WillNotContinueGame"). Either way the run's offer is
/// used up (`setIsGameRetied(true)`) and the page removes itself. Only its buttons take touches.
class AdsRetryLayer : public engine::Layer {
public:
    static AdsRetryLayer* create();

    void onEnter() override;
    void onExit() override;

    void touchCancelBtnCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchOkBtnCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    /// "AdsDismissed_PopUp": the run continues.
    void OnPopUpAdsFinished(engine::Ref* object);

    engine::ui::Button* getCancelButton() const { return m_cancelButton; }
    engine::ui::Button* getPlayButton() const { return m_playButton; }
    engine::Sprite* getBanner() const { return m_banner; }
    engine::Sprite* getRestartTip() const { return m_restartTip; }

private:
    AdsRetryLayer() = default;
    void PostAndLeave(const char* notification);

    engine::ui::Button* m_cancelButton = nullptr;
    engine::ui::Button* m_playButton = nullptr;
    engine::Sprite* m_banner = nullptr;
    engine::Sprite* m_restartTip = nullptr;
};

} // namespace Bramblewick
