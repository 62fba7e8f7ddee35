/*
 * Draws the love bar and keeps it in step with the current love interest's points in the profile.
 * onEnter builds the sprites, shows the present status and only then registers the observers,
 * which onExit removes. The notification handlers refresh from the profile through
 * UpdateLoveBarProgress for the fill and heart and UpdateLoveCharacter for the stage icons. The
 * icon refresh also raises the stage event when the status lies exactly on a stage end, so the
 * sprites must exist before any update runs.
 */
#include "Layers/LoveStatusLayer.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/LoveInterest.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/core/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/Director.h"
#include "utilities/Observations.h"

namespace Bramblewick {

namespace {

/// Love points of a full bar.
constexpr float kFullStatus = 1000.0f;
// Shared by the fill and the heart so that they arrive together.
constexpr float kBarMoveTime = 0.3f;
/// The current love interest's status (chosen by the companion's costume).
unsigned CurrentLoveStatus()
{
    const MainCharacter& profile = *MainCharacter::Singleton();
    return GetLoveStatus(profile, CurrentLoveInterest(profile));
}

float LoveFraction(unsigned status)
{
    return static_cast<float>(status) / kFullStatus;
}

// One table serves both AddObservations and RemoveObservations, so an entry added here is
// registered and removed alike.
const Observation<LoveStatusLayer> kObservations[] = {
    {Notification::ChangeMh, &LoveStatusLayer::OnChangeMh},
    {Notification::OnSkRingHit, &LoveStatusLayer::OnSkRingHit},
    {Notification::LoveBookHitGround, &LoveStatusLayer::OnLoveBookHitGround},
};

} // namespace

LoveStatusLayer* LoveStatusLayer::create()
{
    return engine::initAutoreleased(new LoveStatusLayer());
}

engine::Sprite* LoveStatusLayer::getStageIcon(int stage) const
{
    switch (stage) {
    case 1:
        return m_stageIcon1;
    case 2:
        return m_stageIcon2;
    case 3:
        return m_stageIcon3;
    default:
        return nullptr;
    }
}

void LoveStatusLayer::onEnter()
{
    engine::Layer::onEnter();

    const float visibleHeight = VisibleRect::top().y - VisibleRect::bottom().y;
    m_barBackground = engine::Sprite::createWithSpriteFrameName("LoveBarBg.png");
    const engine::Size frameSize = m_barBackground->getContentSize();
    m_barBackground->setPosition(VisibleRect::leftBottom() +
                                 engine::Vec2(frameSize.width * 0.7f, visibleHeight * 0.65f));
    addChild(m_barBackground, 0);

    engine::Sprite* outline = engine::Sprite::createWithSpriteFrameName("LoveBook_Bg_Outside.png");
    outline->setPosition(m_barBackground->getPosition());
    addChild(outline, 2);

    // The bar's top edge lies 150 points below the top of the visible screen.
    const float barHeight = (VisibleRect::top().y - 150.0f - m_barBackground->getPositionY()) * 2.0f;
    // The bar is centred on its position, so its height is twice the distance from centre to top
    // edge. With the visible area from 0 to 960, the centre is at 624 and the top edge at 810,
    // giving a height of 372; a 400-point frame then gets k = 0.93.
    const float k = barHeight / frameSize.height;
    m_barBackground->setScale(k);
    outline->setScale(k);

    m_barProgress = engine::Sprite::createWithSpriteFrameName("LoveBarProgress.png");
    // Anchored at its bottom edge, so a growing vertical scale fills the bar upwards from its
    // lower end.
    m_barProgress->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    m_barProgress->setPosition(m_barBackground->getPosition() - engine::Vec2(0.0f, barHeight * 0.5f));
    // Starts empty; UpdateLoveBarProgress below animates it up to the current status.
    m_barProgress->setScale(k, 0.0f);
    addChild(m_barProgress, 1);

    m_heart = engine::Sprite::createWithSpriteFrameName("LoveStatus_Heart.png");
    m_heart->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    m_heart->setPosition(m_barProgress->getPosition());
    addChild(m_heart, 2);

    engine::Sprite** icons[] = {&m_stageIcon1, &m_stageIcon2, &m_stageIcon3};
    // The same stage ends as in UpdateLoveCharacterTex; change them together, or the icons and
    // arrows stand at the wrong heights.
    const float stageFractions[] = {0.2f, 0.5f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* icon = engine::Sprite::create("LoveStatus_Corvane0.png");
        icon->setPosition(m_barProgress->getPosition() +
                          engine::Vec2(icon->getContentSize().width * 0.7f, barHeight * stageFractions[i]));
        icon->setScale(k);
        addChild(icon, 3);
        *icons[i] = icon;

        engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("LoveArrow.png");
        arrow->setPosition(m_barProgress->getPosition() + engine::Vec2(0.0f, barHeight * stageFractions[i]));
        arrow->setScale(k);
        addChild(arrow, 2);
    }

    UpdateLoveBarProgress();
    m_stageCompletedOnEntry = 0;
    // While the flag is set, a stage found complete is also recorded in m_stageCompletedOnEntry,
    // so code that was not yet listening for the event can still ask for it.
    m_isEntering = true;
    UpdateLoveCharacter();
    m_isEntering = false;

    // Registered last, because the handlers use the sprites created above.
    AddObservations(this, kObservations);
}

void LoveStatusLayer::onExit()
{
    RemoveObservations(this, kObservations);
    engine::Layer::onExit();
}

// Scales the fill to the status and sends the heart to where the fill's top edge will be. With 250
// points, the vertical scale becomes k * 0.25 and the heart rises by a quarter of the scaled fill
// height. Anything above 1000 points is drawn as a full bar.
void LoveStatusLayer::UpdateLoveBarProgress()
{
    float value = LoveFraction(CurrentLoveStatus());
    if (value > 1.0f) {
        value = 1.0f;
    }
    const float k = m_barBackground->getScale();
    m_barProgress->runAction(engine::ScaleTo::create(kBarMoveTime, k, k * value));
    const float fillHeight = m_barProgress->getContentSize().height;
    const engine::Vec2 heartTarget = m_barProgress->getPosition() + engine::Vec2(0.0f, k * value * fillHeight);
    m_heart->runAction(engine::MoveTo::create(kBarMoveTime, heartTarget));
}

void LoveStatusLayer::UpdateLoveCharacter()
{
    const char* name = LoveInterestName(CurrentLoveInterest(*MainCharacter::Singleton()));
    const float value = LoveFraction(CurrentLoveStatus());
    if (value > 1.0f) {
        return;
    }
    UpdateLoveCharacterTex(value, name);
}

// Stages already passed show picture 3, later ones picture 0, and the one under way is chosen by
// StageIconPicture. At 430 points the first icon gets 3, the second 1 (0.07 left) and the third 0;
// at 470 the second gets 2 (0.03 left).
void LoveStatusLayer::UpdateLoveCharacterTex(float value, const std::string& name)
{
    const std::string prefix = "LoveStatus_" + name;
    // The end value belongs to the stage it completes, so StageIconPicture gets to see the
    // equality and raise the event.
    if (value <= 0.2f) {
        m_stageIcon2->setTexture(prefix + "0.png");
        m_stageIcon3->setTexture(prefix + "0.png");
        m_stageIcon1->setTexture(StageIconPicture(prefix, value, 0.2f, 1));
    } else if (value <= 0.5f) {
        m_stageIcon1->setTexture(prefix + "3.png");
        m_stageIcon2->setTexture(StageIconPicture(prefix, value, 0.5f, 2));
        m_stageIcon3->setTexture(prefix + "0.png");
    } else {
        m_stageIcon1->setTexture(prefix + "3.png");
        m_stageIcon2->setTexture(prefix + "3.png");
        m_stageIcon3->setTexture(StageIconPicture(prefix, value, 1.0f, 3));
    }
}

std::string LoveStatusLayer::StageIconPicture(const std::string& prefix, float value, float stageEnd, int stage)
{
    const float left = stageEnd - value;
    // Exact comparison works because the status is a whole number divided by 1000: 200 / 1000
    // rounds to the same float as the literal 0.2f, and likewise for 0.5 and 1.0.
    if (value == stageEnd) {
        DispatchStageCompleted(stage);
        return prefix + "3.png";
    }
    if (left < 0.05f) {
        return prefix + "2.png";
    }
    if (left < 0.1f) {
        return prefix + "1.png";
    }
    return prefix + "0.png";
}

void LoveStatusLayer::DispatchStageCompleted(int stage)
{
    // Recorded before the dispatch, so a listener already reads the new value.
    if (m_isEntering) {
        m_stageCompletedOnEntry = stage;
    }
    int completedStage = stage;
    m_completedEvent.dispatch(&completedStage);
}

// Moves only the fill and the heart; the icons keep their pictures and no stage event is raised.
void LoveStatusLayer::OnChangeMh(engine::Ref*)
{
    UpdateLoveBarProgress();
}

void LoveStatusLayer::OnSkRingHit(engine::Ref*)
{
    UpdateLoveBarProgress();
    UpdateLoveCharacter();
}

// 120 points become 70, while 30 would give -20 and so become 0.
unsigned LoveStatusLayer::ReducedLoveStatus(unsigned status)
{
    // Worked in single precision like the bar; a negative float must not be converted to unsigned.
    const float reduced = static_cast<float>(status) - static_cast<float>(kLoveBookPenalty);
    if (reduced <= 0.0f) {
        return 0;
    }
    // 2^32 and above does not fit either: only reachable for statuses far beyond a full bar.
    constexpr float kUnsignedLimit = 4294967296.0f;
    // For example, 4294967295 becomes 4294967296 as a float, and taking 50 away rounds back to
    // that same value, so the subtraction is done in integers instead.
    if (reduced >= kUnsignedLimit) {
        return status - kLoveBookPenalty;
    }
    return static_cast<unsigned>(reduced);
}

void LoveStatusLayer::OnLoveBookHitGround(engine::Ref*)
{
    MainCharacter& profile = *MainCharacter::Singleton();
    const LoveInterest who = CurrentLoveInterest(profile);
    // Stored before the two updates below, since both read the status from the profile again.
    SetLoveStatus(profile, who, ReducedLoveStatus(GetLoveStatus(profile, who)));
    UpdateLoveBarProgress();
    UpdateLoveCharacter();
}

} // namespace Bramblewick
