// What reaches a heroine part: caught rings and hearts, fire balls, lost rings, and the run's start and end.
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/LoveInterest.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/CharacterLogic/SaturatingAdd.h"
#include "utilities/Audio/EffectSound.h"

#include "engine/actions/Actions.h"
#include "engine/effects/Animate.h"
#include "engine/effects/Animation.h"
#include "engine/events/EventCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"

namespace Bramblewick {

namespace {

// The sparkle's frames in "sfxEatRing.png", in playing order.
constexpr int kSparkleFrameWidth = 227;
constexpr int kSparkleFrameHeight = 115;
// Each pair is the left and top edge of a 227 x 115 frame, read column by column from the bottom
// row up. Seven frames at 0.1 seconds each play for 0.7 seconds.
constexpr int kSparkleFrames[][2] = {{0, 230}, {0, 115}, {0, 0}, {227, 230}, {227, 115}, {227, 0}, {454, 230}};
constexpr float kSparkleScale = 2.0f;

} // namespace

// Raises the numbers before posting, so an observer that reads the profile finds the new values.
// With score and best score both at 10, one ring makes both 11.
void SunKite::onRingHit()
{
    PlayEffect("Eat.mp3");

    MainCharacter* profile = MainCharacter::Singleton();
    profile->setScore(SaturatingAdd(profile->getScore(), 1));
    if (profile->getBestScore() < profile->getScore())
        profile->setBestScore(profile->getScore());

    const LoveInterest courted = CurrentLoveInterest(*profile);
    SetLoveStatus(*profile, courted, SaturatingAdd(GetLoveStatus(*profile, courted), 1u));

    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->postNotification(Notification::NeedUpdateNum);
    centre->postNotification(Notification::OnSkRingHit);
}

// Both parts listen to the same events, so the address in the user data decides which one is
// meant. A null event, another part's address or a part in one of the two end states gives false.
bool SunKite::IsNamedAndNotEnding(engine::EventCustom* event)
{
    if (!event || event->getUserData() != static_cast<void*>(this))
        return false;
    return !m_fsm.IsCurrentState(&SunKite::End_State) && !m_fsm.IsCurrentState(&SunKite::EndCombine_State);
}

void SunKite::OnHeartHitSk(engine::EventCustom* event)
{
    if (!IsNamedAndNotEnding(event))
        return;

    PlayEffect("EatHeart.mp3");
    // Only an Active part turns happy. One that is already happy has its time restarted, so a
    // heart at 0.8 seconds gives it a full new second. In other states the heart still counts as a
    // flower.
    if (m_fsm.IsCurrentState(&SunKite::Active_State))
        m_fsm.SwitchState(&SunKite::Happy_State);
    else if (m_fsm.IsCurrentState(&SunKite::Happy_State))
        m_happyTime = 0.0f;

    MainCharacter* profile = MainCharacter::Singleton();
    profile->setFlowerNum(SaturatingAdd(profile->getFlowerNum(), 1));
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->postNotification(Notification::NeedUpdateNum);
    centre->postNotification(Notification::OnSkHeartHit);

    StartSparkle();
}

// Each sparkle is an untagged child of its own, so hearts in quick succession can overlap; the
// callback receives the node that ran the action and removes just that one.
void SunKite::StartSparkle()
{
    engine::Animation* animation = engine::Animation::create();
    for (const auto& origin : kSparkleFrames)
        animation->addSpriteFrame(engine::SpriteFrame::create(
            "sfxEatRing.png", engine::Rect(origin[0], origin[1], kSparkleFrameWidth, kSparkleFrameHeight)));
    animation->setDelayPerUnit(kEffectFrameDelay);
    animation->setLoops(1);

    engine::Sprite* sparkle = engine::Sprite::create();
    sparkle->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    sparkle->setPosition(engine::Vec2(kEffectOffsetFactor * m_picture->getContentSize().width, 0.0f));
    sparkle->setScale(kSparkleScale);
    m_picture->addChild(sparkle, ZOrder::kPartEffect);
    sparkle->runAction(engine::Sequence::create(
        engine::Animate::create(animation),
        engine::CallFuncN::create([this](engine::Node* node) { onRingEffectFinish(node); }), nullptr));
}

void SunKite::onRingEffectFinish(engine::Node* node)
{
    if (node)
        node->removeFromParent();
}

void SunKite::OnFireBallHitSk(engine::EventCustom* event)
{
    if (!IsNamedAndNotEnding(event))
        return;
    // Keeps the idle or active armature in view while the explosion plays.
    m_isExploding = true;
    // The flag has to be set before this switch, because leaving Idle or Active reads it to decide
    // whether to hide the armature.
    m_fsm.SwitchState(&SunKite::Explode_State);
}

// A hidden part stays hidden, and one already crying, exploding or ending is not restarted.
void SunKite::OnRingHitGround(engine::Ref* /*sender*/)
{
    if (m_fsm.IsCurrentState(&SunKite::Active_State) || m_fsm.IsCurrentState(&SunKite::Show_State) ||
        m_fsm.IsCurrentState(&SunKite::Idle_State) || m_fsm.IsCurrentState(&SunKite::Happy_State))
        m_fsm.SwitchState(&SunKite::Cry_State);
}

void SunKite::OnGameStart(engine::Ref* /*sender*/)
{
    m_fsm.SwitchState(m_isLeft ? &SunKite::Show_State : &SunKite::Hide_State);
}

void SunKite::OnSunKiteEnd(engine::Ref* /*sender*/)
{
    // The part that posts SkEnd on entering End_State observes it too; this check leaves it there
    // while the other part withdraws.
    if (m_fsm.IsCurrentState(&SunKite::End_State))
        return;
    m_fsm.SwitchState(&SunKite::EndCombine_State);
}

} // namespace Bramblewick
