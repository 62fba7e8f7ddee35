#pragma once

#include <string>

#include "Layers/ModalLayer.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"

namespace Bramblewick {

/// The luck wheel: eight segments, a pointer and a spin button. One free spin a day; a spin gives flowers, one
/// more spin, nothing, or one of the companion's two last costumes (won nowhere else). With no spin left the
/// button offers the pop-up ad, and every pop-up closed while the wheel is open grants a spin that starts at once.
/// Shown as the daily-sign page (set by the creator before adding it: lower wheel and a banner) or from the
/// costume shop. The return button saves the profile, posts "LuckCircleFinish" and removes the wheel.
class BigLuckLayer : public ModalLayer {
public:
    static BigLuckLayer* create();

    virtual bool getIsDailySignPage() const { return m_isDailySignPage; }
    virtual void setIsDailySignPage(bool isDailySignPage) { m_isDailySignPage = isDailySignPage; }

    /// Segments, clockwise from the pointer's rest direction.
    enum Segment {
        SegmentFlowers10 = 0,
        SegmentCostume5 = 1,
        SegmentOneMoreSpin = 2,
        SegmentFlowers20 = 3,
        SegmentNothingUnused = 4,
        SegmentFlowers30 = 5,
        SegmentCostume6 = 6,
        SegmentNothing = 7,
    };
    /// How long the pointer turns.
    static constexpr float kSpinSeconds = 3.0f;

    void onEnter() override;
    void onExit() override;

    /// The spin button; also called with no sender and ENDED after a watched ad.
    void onWordsBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    /// The reward of the finished spin.
    void onCircleFinish();
    /// The prize pops up in the middle of the screen; a positive amount is written under it.
    void ShowRewardAnimation(const std::string& picture, int amount);
    void FinishRewardAction(engine::Node* node);
    void touchReturnButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    /// "AdsDismissed_PopUp": a spin is granted and starts.
    void OnVideoAdsFinished(engine::Ref* object);

    /// Whether the profile has a spin to make today (by the device clock).
    static bool IsSpinAvailable();
    /// The segment a roll of 0 to 99 lands on, before the costume rule.
    static int SegmentForRoll(int roll);

    int getResultSegment() const { return m_resultSegment; }
    bool getIsSpinning() const { return m_isSpinning; }
    engine::ui::Button* getSpinButton() const { return m_spinButton; }
    engine::ui::Button* getReturnButton() const { return m_returnButton; }
    engine::Sprite* getPointer() const { return m_pointer; }
    engine::Sprite* getInnerWheel() const { return m_innerWheel; }
    /// The node holding the wheel (scaled as a whole).
    engine::Node* getWheelContainer() const { return m_container; }
    /// The daily-sign banner, or null when opened from the shop.
    engine::Sprite* getSignBanner() const { return m_signBanner; }

private:
    BigLuckLayer() = default;

    /// Adds the wheel's pictures and the spin button around the centre; returns the outer wheel.
    engine::Sprite* BuildWheel(engine::Node* container, const engine::Vec2& centre);
    /// Draws the roll and applies the costume rule; stores the segment.
    void ChooseSegment();
    void AwardCostume(int costume);
    void AddFlowers(int amount);
    void GrantSpin();

    bool m_isDailySignPage = false;
    engine::Sprite* m_innerWheel = nullptr;
    engine::Sprite* m_pointer = nullptr;
    int m_resultSegment = 0;
    bool m_isSpinning = false;
    engine::ui::Button* m_spinButton = nullptr;

    engine::ui::Button* m_returnButton = nullptr;
    engine::Node* m_container = nullptr;
    engine::Sprite* m_signBanner = nullptr;
};

} // namespace Bramblewick
