// The nine states of a heroine part, in the order of its state table, and the explosion.
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "utilities/Audio/EffectSound.h"

#include "engine/actions/Actions.h"
#include "engine/effects/Animate.h"
#include "engine/effects/Animation.h"
#include "engine/effects/Armature.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/time/Director.h"

namespace Bramblewick {

using SkFsm = Fsm<SunKite>;

// Returns from the calling state function at once, so the rest of the old state's update does not
// run after a switch. It expects a parameter named __functionName, and the do-while makes it one
// statement that fits an if without braces.
#define SUNKITE_SWITCH(next)                                    \
    do {                                                        \
        FSM_ASSERT_SWITCH_FROM_UPDATE(SunKite, __functionName); \
        m_fsm.SwitchState(&SunKite::next);                      \
        return FSM_RESULT_SWITCHED;                             \
    } while (0)

// Sends the part toward the other side's home point while it fades: with the visible centre at x =
// 320, the left part slides from 128 to 512. Its update brings it back through Show_State once its
// side is held.
E_FsmStateResult SunKite::Hide_State(int __functionName)
{
    if (__functionName == SkFsm::Function_Constructor) {
        LogStateEntry("Hide");
        SendBodyAway();
        // Stops a running fade-in or slide first, which would otherwise keep changing the same
        // opacity and position.
        m_picture->stopAllActions();
        m_picture->runAction(engine::FadeOut::create(kSlideTime));
        SlideTo(m_isLeft ? kRightHomeFactor : kLeftHomeFactor);
        setIsShow(false);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Update) {
        if (IsHeld())
            SUNKITE_SWITCH(Show_State);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Destructor)
        return FSM_RESULT_HANDLED;
    return FSM_RESULT_UNHANDLED;
}

// Lasts until the next update, which always leaves: to Active if held, else to Hide if the other
// part is in view, else to Idle. The catch zone is not raised here.
E_FsmStateResult SunKite::Show_State(int __functionName)
{
    if (__functionName == SkFsm::Function_Constructor) {
        LogStateEntry("Show");
        m_picture->stopAllActions();
        m_picture->runAction(engine::FadeIn::create(kShowFadeTime));
        const float homeFactor = m_isLeft ? kLeftHomeFactor : kRightHomeFactor;
        // Both points are in the part's node space, so its scale counts: at 0.8, a move of 384
        // screen points measures 480 and plays the sound, while a picture already at home stays
        // silent.
        if (m_picture->getPosition().distance(PictureTarget(homeFactor)) > kMoveSoundDistance)
            PlayEffect("SkMove.mp3");
        SlideTo(homeFactor);
        setIsShow(true);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Update) {
        if (IsHeld())
            SUNKITE_SWITCH(Active_State);
        if (IsOtherShowing())
            SUNKITE_SWITCH(Hide_State);
        SUNKITE_SWITCH(Idle_State);
    }
    if (__functionName == SkFsm::Function_Destructor)
        return FSM_RESULT_HANDLED;
    return FSM_RESULT_UNHANDLED;
}

// Waits in view without catching. A held side wins over the other part's flag; otherwise the part
// gives way once the other one shows, so holding the opposite side swaps the two.
E_FsmStateResult SunKite::Idle_State(int __functionName)
{
    if (__functionName == SkFsm::Function_Constructor) {
        LogStateEntry("Idle");
        ShowArmature(m_idleArmature, "Sk");
        SendBodyAway();
        m_picture->setSpriteFrame(m_idleFrame);
        setIsShow(true);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Update) {
        if (IsHeld())
            SUNKITE_SWITCH(Active_State);
        if (IsOtherShowing())
            SUNKITE_SWITCH(Hide_State);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Destructor) {
        // The explosion is drawn over the armature, which stays in view until ExplodeAniFinish
        // hides it.
        if (!m_isExploding)
            HideArmature(m_idleArmature);
        return FSM_RESULT_HANDLED;
    }
    return FSM_RESULT_UNHANDLED;
}

E_FsmStateResult SunKite::Active_State(int __functionName)
{
    if (__functionName == SkFsm::Function_Constructor) {
        LogStateEntry("Active");
        ShowArmature(m_activeArmature, "SkActive");
        PutBodyAtHead();
        m_picture->setSpriteFrame(m_activeFrame);
        setIsShow(true);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Update) {
        // The other part matters only after the hold ends, so both parts can be Active while both
        // sides are held.
        if (!IsHeld()) {
            if (IsOtherShowing())
                SUNKITE_SWITCH(Hide_State);
            SUNKITE_SWITCH(Idle_State);
        }
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Destructor) {
        if (!m_isExploding)
            HideArmature(m_activeArmature);
        // Cry and Explode do not move the catch zone themselves and rely on this.
        SendBodyAway();
        return FSM_RESULT_HANDLED;
    }
    return FSM_RESULT_UNHANDLED;
}

// Lasts until the next update. Its exit hides the cry armature, and End_State shows it again when
// it finds Cry_State as the previous state.
E_FsmStateResult SunKite::Cry_State(int __functionName)
{
    if (__functionName == SkFsm::Function_Constructor) {
        LogStateEntry("Cry");
        PlayEffect("cry.mp3");
        ShowArmature(m_cryArmature, "SkCry");
        m_picture->setSpriteFrame(m_cryFrame);
        setIsShow(true);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Update)
        SUNKITE_SWITCH(End_State);
    if (__functionName == SkFsm::Function_Destructor) {
        HideArmature(m_cryArmature);
        return FSM_RESULT_HANDLED;
    }
    return FSM_RESULT_UNHANDLED;
}

// Hands over to End_State on the next update while the explosion plays on as an action of a child
// sprite, so SkEnd does not wait for its last frame.
E_FsmStateResult SunKite::Explode_State(int __functionName)
{
    if (__functionName == SkFsm::Function_Constructor) {
        LogStateEntry("Explode");
        PlayEffect("Explode.mp3");
        setIsShow(true);
        StartExplosion();
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Update)
        SUNKITE_SWITCH(End_State);
    if (__functionName == SkFsm::Function_Destructor)
        return FSM_RESULT_HANDLED;
    return FSM_RESULT_UNHANDLED;
}

E_FsmStateResult SunKite::Happy_State(int __functionName)
{
    if (__functionName == SkFsm::Function_Constructor) {
        LogStateEntry("Happy");
        PutBodyHappy();
        m_picture->setSpriteFrame(m_happyFrame);
        m_happyTime = 0.0f;
        setIsShow(true);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Update) {
        m_happyTime += engine::Director::getInstance()->getDeltaTime();
        // The time is checked before the hold, so a part whose time is up goes to Active even when
        // released, and Active then handles the release. The limit must be exceeded: in steps of
        // 0.25 seconds, 1.0 is not enough and the fifth update, at 1.25, switches.
        if (m_happyTime > kHappyDuration)
            SUNKITE_SWITCH(Active_State);
        if (!IsHeld()) {
            if (IsOtherShowing())
                SUNKITE_SWITCH(Hide_State);
            SUNKITE_SWITCH(Idle_State);
        }
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Destructor) {
        SendBodyAway();
        return FSM_RESULT_HANDLED;
    }
    return FSM_RESULT_UNHANDLED;
}

// Rests here with an empty update, so holding the side has no effect; OnGameStart can move the
// part on. The exit clears what the ending left in view, the cry armature or the burnt sprite.
E_FsmStateResult SunKite::End_State(int __functionName)
{
    const bool afterCry = m_fsm.GetPreviousState() == &SunKite::Cry_State;
    if (__functionName == SkFsm::Function_Constructor) {
        LogStateEntry("End");
        if (afterCry && m_cryArmature)
            m_cryArmature->setVisible(true);
        engine::NotificationCenter::getInstance()->postNotification(Notification::SkEnd);
        setIsShow(true);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Update)
        return FSM_RESULT_HANDLED;
    if (__functionName == SkFsm::Function_Destructor) {
        if (afterCry)
            HideArmature(m_cryArmature);
        m_picture->removeChildByTag(Tag::kBurntPart);
        return FSM_RESULT_HANDLED;
    }
    return FSM_RESULT_UNHANDLED;
}

// Withdraws the part after its partner has ended: with the visible centre at x = 320, the left one
// slides from 128 to 480. Its update ignores the hold flags, and IsNamedAndNotEnding turns hits
// away.
E_FsmStateResult SunKite::EndCombine_State(int __functionName)
{
    if (__functionName == SkFsm::Function_Constructor) {
        LogStateEntry("EndCombine");
        SendBodyAway();
        m_picture->stopAllActions();
        m_picture->runAction(engine::FadeOut::create(kSlideTime));
        SlideTo(m_isLeft ? kWithdrawFactorOfLeft : kWithdrawFactorOfRight);
        setIsShow(false);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == SkFsm::Function_Update || __functionName == SkFsm::Function_Destructor)
        return FSM_RESULT_HANDLED;
    return FSM_RESULT_UNHANDLED;
}

#undef SUNKITE_SWITCH

// ---- The explosion ----

void SunKite::StartExplosion()
{
    engine::Animation* animation = engine::Animation::create();
    // The frames lie side by side, so the last one starts at x = 1500; six at 0.1 seconds each
    // last 0.6 seconds.
    for (int i = 0; i < kExplosionFrameCount; ++i)
        animation->addSpriteFrame(engine::SpriteFrame::create(
            "exploreSFX.png", engine::Rect(i * kExplosionFrameWidth, 0, kExplosionFrameWidth, kExplosionFrameHeight)));
    animation->setDelayPerUnit(kEffectFrameDelay);
    animation->setLoops(1);

    engine::Sprite* explosion = engine::Sprite::create();
    explosion->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // Centres the enlarged sprite: on a 300-point-wide picture it starts at -75 and, being 300 x
    // 1.5 = 450 wide, ends at 375, reaching 75 past both edges.
    explosion->setPosition(engine::Vec2(kEffectOffsetFactor * m_picture->getContentSize().width, 0.0f));
    explosion->setScale(kExplosionScale);
    m_picture->addChild(explosion, ZOrder::kPartEffect, Tag::kExplosion);
    explosion->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                                  engine::CallFunc::create([this] { ExplodeAniFinish(); }), nullptr));
}

void SunKite::ExplodeAniFinish()
{
    PlayEffect("EatFire.mp3");
    m_picture->removeChildByTag(Tag::kExplosion);
    // The explosion can start from Idle or Active, so both armatures are hidden; one that was
    // never created is null and skipped.
    HideArmature(m_idleArmature);
    HideArmature(m_activeArmature);

    const char* burntFile = m_isLeft ? "C_sunKite_Explode.png" : "C_sunKite_Explode2.png";
    engine::Animation* animation = engine::Animation::create();
    for (int i = 0; i < 2; ++i)
        animation->addSpriteFrame(
            engine::SpriteFrame::create(burntFile, engine::Rect(i * kFrameWidth, 0, kFrameWidth, kFrameHeight)));
    animation->setDelayPerUnit(kEffectFrameDelay);
    animation->setLoops(1);

    engine::Sprite* burnt = engine::Sprite::create();
    burnt->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_picture->addChild(burnt, ZOrder::kPartEffect, Tag::kBurntPart);
    // One round is two passes of two frames, 0.4 seconds, plus the 0.6 second pause. It repeats
    // until the exit of End_State removes the sprite by its tag.
    burnt->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Animate::create(animation), engine::Animate::create(animation),
                                 engine::DelayTime::create(kBurntPause), nullptr)));

    m_picture->setSpriteFrame(m_afterExplodeFrame);
    // From here on, leaving Idle or Active hides the armature again.
    m_isExploding = false;
}

} // namespace Bramblewick
