#pragma once

#include "Layers/ModalLayer.h"
#include "engine/ui/Button.h"

namespace engine {
class LabelAtlas;
}

namespace Bramblewick {

/// The overlay of a paused run: music and effect toggles, a tutorial button and the resume button, which starts
/// a count-down of 3, 2, 1 one second apart; then "Game_ContinueFromPauseLayer" is posted and the layer leaves.
/// Its actions are created after the scene froze the running ones, so they run while the game stands still.
class PauseLayer : public ModalLayer {
public:
    static PauseLayer* create();

    void onEnter() override;

    void touchBackGroundMusicBtnCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchEffectMusicBtnCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchRestartBtnCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchTipButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    /// The three column buttons grow out of the centre.
    void RunStartPageBtnAction();
    /// Hides the column buttons and starts the count-down.
    void RunEndPageBtnAction();
    /// One tick of the count-down.
    void onCountDownNumber();

    engine::ui::Button* getMusicButton() const { return m_musicButton; }
    engine::ui::Button* getEffectButton() const { return m_effectButton; }
    engine::ui::Button* getPlayButton() const { return m_playButton; }
    engine::LabelAtlas* getCountDownLabel() const { return m_countDownLabel; }
    int getCountDown() const { return m_countDown; }

private:
    PauseLayer() = default;

    /// Waits a second, then ticks.
    void ScheduleCountDownTick();

    engine::ui::Button* m_musicButton = nullptr;
    engine::ui::Button* m_effectButton = nullptr;
    engine::ui::Button* m_playButton = nullptr;
    engine::LabelAtlas* m_countDownLabel = nullptr;
    int m_countDown = 3;
};

} // namespace Bramblewick
