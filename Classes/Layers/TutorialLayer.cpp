/*
 * Plays the tutorial as a set of independent endless actions, one per picture, which stay in step
 * because they start together in onEnter and each lasts ten seconds. Pictures are hidden by scale
 * 0 rather than by the visible flag. A separate one-shot timer on the layer reveals the close
 * button after the first loop. The flag set through setIsFromPauseLayer must be in place before
 * the layer enters; it decides the button's first visibility and whether onExit posts the closing
 * notification.
 */
#include "Layers/TutorialLayer.h"

#include <initializer_list>
#include <string>

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "utilities/Audio/EffectSound.h"

namespace Bramblewick {

namespace {

constexpr float kShown = 1.0f;
constexpr float kHidden = 0.0f;
// The raised hand is drawn larger than the pressing one, which gives the impression of a tap.
constexpr float kHandUp = 1.2f;
constexpr float kHandDown = 1.0f;
constexpr float kPressTime = 0.2f;

/// One step of a visibility cycle: from `from` seconds into the cycle the element has scale `scale`.
struct Step {
    float from;
    float scale;
};

/// Forever: instant scale changes at the given instants of each ten-second cycle (the first at 0).
void RunVisibilityCycle(engine::Node* node, std::initializer_list<Step> steps)
{
    engine::Vector<engine::FiniteTimeAction*> actions;
    const Step* step = steps.begin();
    for (; step != steps.end(); ++step) {
        // A step lasts until the next one begins, the last until the end of the cycle. Steps at 0,
        // 4 and 6 give delays of 4, 2 and 4 seconds, ten in all.
        const float until = (step + 1 != steps.end()) ? (step + 1)->from : TutorialLayer::kCycle;
        actions.pushBack(engine::ScaleTo::create(0.0f, step->scale));
        actions.pushBack(engine::DelayTime::create(until - step->from));
    }
    // Sets the first state right away, so that a picture which starts hidden does not show before
    // its action first runs.
    node->setScale(steps.begin()->scale);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(actions)));
}

/// The hand presses twice within 0-4 s and is hidden for the rest of the cycle.
void RunHandCycle(engine::Node* hand)
{
    // The durations must add up to kCycle, or the hand would drift away from the captions. Presses
    // start at 1 s and 3 s, the hand rises at 2 s and vanishes at 4 s; the remaining 6 s complete
    // the ten.
    hand->setScale(kHandUp);
    hand->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.0f, kHandUp), engine::DelayTime::create(1.0f),
                                 engine::ScaleTo::create(kPressTime, kHandDown), engine::DelayTime::create(0.8f),
                                 engine::ScaleTo::create(kPressTime, kHandUp), engine::DelayTime::create(0.8f),
                                 engine::ScaleTo::create(kPressTime, kHandDown), engine::DelayTime::create(0.6f),
                                 engine::ScaleTo::create(kPressTime, kHandDown), engine::ScaleTo::create(0.0f, kHidden),
                                 engine::DelayTime::create(6.0f), nullptr)));
}

struct SideCaptions {
    const char* left;
    const char* right;
};

/// The side captions follow the device's language.
SideCaptions SideCaptionsForDevice()
{
    const int language = MainCharacter::LanguageTypeFromText(engine::Device::getInstance()->getCurrentLanguageText());
    switch (language) {
    case MainCharacter::kLanguageJapanese:
        // Japanese uses one picture for both sides.
        return {"Sprite_tutorial_bothSideTip_Jp.png", "Sprite_tutorial_bothSideTip_Jp.png"};
    case MainCharacter::kLanguageChinese:
        return {"Sprite_tutorial_leftTip.png", "Sprite_tutorial_rightTip.png"};
    case MainCharacter::kLanguageChineseTaiwan:
        return {"Sprite_tutorial_leftSideTip_Tw.png", "Sprite_tutorial_rightSideTip_Tw.png"};
    // Any language without a case of its own gets the English pictures.
    default:
        return {"Sprite_tutorial_leftSideTip_En.png", "Sprite_tutorial_rightSideTip_En.png"};
    }
}

} // namespace

TutorialLayer* TutorialLayer::create()
{
    return engine::initAutoreleased(new TutorialLayer());
}

void TutorialLayer::onEnter()
{
    ModalLayer::onEnter();

    AddDimmer();
    engine::Node* container = AddCardContainer();

    m_card = engine::Sprite::createWithSpriteFrameName("Sprite_tutorial_Bg.png");
    container->addChild(m_card, 0);
    const float w = m_card->getContentSize().width;
    const float h = m_card->getContentSize().height;

    // Positions are offsets from the card's centre in unscaled card units; the container's scale
    // is applied to them later. The names let the elements be found in the container.
    auto add = [container](const std::string& frame, const char* name, const engine::Vec2& offset, int z) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        sprite->setName(name);
        sprite->setPosition(offset);
        container->addChild(sprite, z);
        return sprite;
    };

    add(MainCharacter::LocalizedPicture("Sprite_tutorial_title"), "title", engine::Vec2(0.0f, h * 0.35f), 1);
    const engine::Vec2 heroinePos(-w * 0.21f, -h * 0.278f);
    // Both heroine pictures share one spot and take turns: idle during seconds 0-1 and 2-3, active
    // during 1-2 and 3-4.
    engine::Sprite* idle = add("Sprite_tutorial_skIdle.png", kHeroineIdle, heroinePos, 1);
    engine::Sprite* active = add("Sprite_tutorial_skactive.png", kHeroineActive, heroinePos, 1);
    engine::Sprite* hand = add("Sprite_tutorial_hand.png", kHand, engine::Vec2(-w * 0.39f, -h * 0.428f), 1);
    // Depth 0 puts the press mark behind the hand, which has depth 1 at the same position.
    engine::Sprite* press = add("Sprite_tutorial_hand_pressTip.png", kPressCaption, hand->getPosition(), 0);
    const engine::Vec2 captionPos(0.0f, h * 0.18f);
    engine::Sprite* first =
        add(MainCharacter::LocalizedPicture("Sprite_tutorial_initTip"), kFirstCaption, captionPos, 1);
    const SideCaptions sides = SideCaptionsForDevice();
    engine::Sprite* left = add(sides.left, kLeftCaption, captionPos, 1);
    engine::Sprite* right = add(sides.right, kRightCaption, captionPos, 1);
    engine::Sprite* both =
        add(MainCharacter::LocalizedPicture("Sprite_tutorial_bothSideTip"), kBothSidesCaption, captionPos, 1);
    engine::Sprite* rightArrow = add("tutorial_right.png", kRightArrow, engine::Vec2(w * 0.2f, -h * 0.29f), 1);
    engine::Sprite* leftArrow = add("tutorial_left.png", kLeftArrow, engine::Vec2(-w * 0.2f, -h * 0.36f), 1);

    m_closeButton = MakeButton("Btn_tutorial_close.png", "",
                               [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { onQuit(s, t); });
    m_closeButton->setPosition(engine::Vec2(w * 0.33f, h * 0.43f));
    // Opened from the pause screen, the tutorial can be closed at once; otherwise the button waits
    // for onFirstRoundFinish.
    m_closeButton->setVisible(m_isFromPauseLayer);
    container->addChild(m_closeButton, 1);

    // Scales the card to 90 percent of the visible width: 576 of 640 units, which is a factor of
    // 0.96 for a card 600 wide.
    RunPopIn(container, (VisibleRect::right().x - VisibleRect::left().x) * 0.9f / w);

    runAction(engine::Sequence::create(engine::DelayTime::create(kCycle),
                                       engine::CallFunc::create([this] { onFirstRoundFinish(); }), nullptr));

    SwallowTouches();

    RunVisibilityCycle(idle, {{0.0f, kShown}, {1.0f, kHidden}, {2.0f, kShown}, {3.0f, kHidden}});
    RunVisibilityCycle(active, {{0.0f, kHidden}, {1.0f, kShown}, {2.0f, kHidden}, {3.0f, kShown}, {4.0f, kHidden}});
    RunVisibilityCycle(press, {{0.0f, kHidden}, {1.0f, kShown}, {2.0f, kHidden}, {3.0f, kShown}, {4.0f, kHidden}});
    RunHandCycle(hand);
    // The four captions lie on the same spot, so their times must not overlap: first 0-4, left
    // 4-6, right 6-8, both sides 8-10.
    RunVisibilityCycle(first, {{0.0f, kShown}, {4.0f, kHidden}});
    RunVisibilityCycle(left, {{0.0f, kHidden}, {4.0f, kShown}, {6.0f, kHidden}});
    RunVisibilityCycle(right, {{0.0f, kHidden}, {6.0f, kShown}, {8.0f, kHidden}});
    RunVisibilityCycle(both, {{0.0f, kHidden}, {8.0f, kShown}});
    // The arrows follow the captions: left alone at 4-6, right alone at 6-8, and both together at
    // 8-10.
    RunVisibilityCycle(rightArrow, {{0.0f, kHidden}, {6.0f, kShown}});
    RunVisibilityCycle(leftArrow, {{0.0f, kHidden}, {4.0f, kShown}, {6.0f, kHidden}, {8.0f, kShown}});
}

// Posting here rather than in onQuit covers removals that do not come from the close button.
void TutorialLayer::onExit()
{
    ModalLayer::onExit();
    if (!m_isFromPauseLayer) {
        engine::NotificationCenter::getInstance()->postNotification(Notification::TutorialClose);
    }
}

// Also runs when the tutorial came from the pause screen; the button is visible by then and merely
// starts to pulse, one beat per second.
void TutorialLayer::onFirstRoundFinish()
{
    m_closeButton->setVisible(true);
    m_closeButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.2f), engine::ScaleTo::create(0.5f, 1.0f), nullptr)));
}

void TutorialLayer::onQuit(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayClickSound();
    removeFromParent();
}

} // namespace Bramblewick
