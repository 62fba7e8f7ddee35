#pragma once

#include <string>

#include "Common/GameEvents.h"
#include "engine/events/CachedCustomEvent.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Ref;
class Sprite;
} // namespace engine

namespace Bramblewick {

/// The vertical love bar at the left of the gameplay screen: the current love interest's status as a fill with a
/// heart on top and three stage icons (20 %, 50 %, 100 %). Raises "LoveStatusComplised" (user data: int* stage,
/// valid during the dispatch) whenever an update finds the status exactly at a stage end. Takes no touches.
class LoveStatusLayer : public engine::Layer {
public:
    static LoveStatusLayer* create();

    /// Builds the bar, shows the current status and registers the observers.
    void onEnter() override;
    void onExit() override;

    /// Animates the fill and the heart to the current status.
    void UpdateLoveBarProgress();
    /// Picks the current love interest and refreshes the icons (left untouched above 1000 points).
    void UpdateLoveCharacter();
    /// Sets the three icon pictures of the named love interest from the fraction; raises the stage event.
    void UpdateLoveCharacterTex(float value, const std::string& name);

    void OnChangeMh(engine::Ref* object);
    void OnSkRingHit(engine::Ref* object);
    /// A love book landed: the current love interest loses 50 points, not below 0.
    void OnLoveBookHitGround(engine::Ref* object);

    /// Love points lost per love book on the ground.
    static constexpr unsigned kLoveBookPenalty = 50;
    /// The status minus the penalty, worked in single precision; 0 when the result would be negative.
    static unsigned ReducedLoveStatus(unsigned status);

    engine::Sprite* getBarBackground() const { return m_barBackground; }
    engine::Sprite* getBarProgress() const { return m_barProgress; }
    engine::Sprite* getHeart() const { return m_heart; }
    engine::Sprite* getStageIcon(int stage) const;
    /// The stage whose event was raised while the bar was built (a status already at a stage's end), or 0.
    int getStageCompletedOnEntry() const { return m_stageCompletedOnEntry; }

private:
    LoveStatusLayer() = default;

    /// The icon picture for a stage that is under way; dispatches the stage event when it is exactly complete.
    std::string StageIconPicture(const std::string& prefix, float value, float stageEnd, int stage);
    void DispatchStageCompleted(int stage);

    engine::Sprite* m_barBackground = nullptr;
    engine::Sprite* m_barProgress = nullptr;
    engine::Sprite* m_heart = nullptr;
    engine::Sprite* m_stageIcon1 = nullptr;
    engine::Sprite* m_stageIcon2 = nullptr;
    engine::Sprite* m_stageIcon3 = nullptr;
    engine::CachedCustomEvent m_completedEvent{CustomEvent::LoveStatusComplised};
    bool m_isEntering = false;
    int m_stageCompletedOnEntry = 0;
};

} // namespace Bramblewick
