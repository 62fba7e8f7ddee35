/*
 * Builds and tears down one half of a two-part figure that pops up while its side is held, and
 * supplies the helpers its states call. Entering the scene creates the picture, the static catch
 * box and the listeners, then starts the state machine; StateUpdate drives it, and events can
 * switch states in between. The halves coordinate through the hold and show flags reached through
 * MainCharacter and through the SkEnd notification. The side has to be set before entering,
 * because the mirroring and the first state are chosen from it there.
 */
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "VisibleRect.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ArmatureAnimation.h"
#include "engine/effects/ArmatureDataManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/time/Director.h"

#include <string>

namespace Bramblewick {

namespace {

// Fills one integer into a file name pattern: "Sk_happy%d.png" with 3 gives "Sk_happy3.png". The
// format must hold exactly one %d, and a result longer than 63 characters is cut off.
std::string Numbered(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

} // namespace

SunKite::SunKite()
{
    m_gameObjectType = GAMEOBJECT_TYPE_HEROINE;
}

SunKite::~SunKite()
{
    // Normally done on leaving the scene; a part destroyed without leaving must not leave a listener behind.
    RemoveListeners();
    ReleaseFrames();
}

void SunKite::onEnter()
{
    PhysicsObject::onEnter();
    if (!PhysicsLogic::IsSingletonCreated())
        return;

    MainCharacter* profile = MainCharacter::Singleton();
    m_showIndex = profile->getSkShowIndex();

    m_picture = engine::Sprite::create();
    m_picture->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    addChild(m_picture);

    // The scale goes to the profile first because CreateBody reads it back from there. At the
    // normal scale the radius is 0.8 x 436 x 0.8 = 279.04 points.
    profile->setSkScale(profile->getIsWideScreen() ? kWideScale : kNormalScale);
    setScale(profile->getSkScale());
    m_collisionRadius = profile->getSkScale() * kFrameHeight * kRadiusFactor;
    if (!m_isLeft)
        m_picture->setFlippedX(true);

    const engine::Rect frameRect(0, 0, kFrameWidth, kFrameHeight);
    // All five frames share one rectangle, so the picture keeps its size whichever is set. In
    // Idle, Active and Cry an armature attached to the picture shows the figure.
    m_activeFrame = engine::SpriteFrame::create("empty.png", frameRect);
    m_cryFrame = engine::SpriteFrame::create("empty.png", frameRect);
    m_happyFrame = engine::SpriteFrame::create(Numbered("Sk_happy%d.png", m_showIndex), frameRect);
    m_idleFrame = engine::SpriteFrame::create("empty.png", frameRect);
    m_afterExplodeFrame = engine::SpriteFrame::create("empty.png", frameRect);

    CreateBody();
    AddListeners();

    // Starts last, because the states work on the picture and the body.
    m_fsm.Init(this, m_isLeft ? &SunKite::Idle_State : &SunKite::Hide_State);
}

void SunKite::onExit()
{
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->removeObserver(this, Notification::GameStart);
    centre->removeObserver(this, Notification::RingHitGround);
    centre->removeObserver(this, Notification::SkEnd);

    // The pointer is dropped even when the physics logic is already gone, so nothing later reaches
    // a body through it.
    if (m_body) {
        if (PhysicsLogic::IsSingletonCreated())
            PhysicsLogic::Singleton()->DestroyBody(m_body);
        m_body = nullptr;
    }
    ReleaseFrames();
    RemoveListeners();
    RemoveArmature(m_cryArmature, "SkCry%d.ExportJson");
    RemoveArmature(m_idleArmature, "Sk%d.ExportJson");
    RemoveArmature(m_activeArmature, "SkActive%d.ExportJson");

    PhysicsObject::onExit();
}

void SunKite::StateUpdate(float /*dt*/)
{
    // A part that entered without a physics world built nothing and has no state to run.
    if (m_fsm.GetCurrentState())
        m_fsm.Update();
}

bool SunKite::getIsLeft() const
{
    return m_isLeft;
}
void SunKite::setIsLeft(bool isLeft)
{
    m_isLeft = isLeft;
}
bool SunKite::getIsShow() const
{
    return m_isShow;
}
void SunKite::setIsShow(bool isShow)
{
    m_isShow = isShow;
}

void SunKite::CreateBody()
{
    b2PolygonShape box;
    box.SetAsBox(kBoxHalfWidth / PTM_RATIO, MainCharacter::Singleton()->getSkScale() * kBoxHalfHeight / PTM_RATIO);
    const b2Vec2 metres(getPositionX() / PTM_RATIO, (getPositionY() + m_collisionRadius) / PTM_RATIO);
    m_body = CreateBodyWithFixture(b2_staticBody, metres, box, 1.0f, 0.3f);
}

void SunKite::AddListeners()
{
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    m_fireBallHitListener = engine::EventListenerCustom::create(
        CustomEvent::SkFireBallHit, [this](engine::EventCustom* event) { OnFireBallHitSk(event); });
    dispatcher->addEventListenerWithFixedPriority(m_fireBallHitListener, 1);
    m_heartHitListener = engine::EventListenerCustom::create(
        CustomEvent::SkHeartHit, [this](engine::EventCustom* event) { OnHeartHitSk(event); });
    dispatcher->addEventListenerWithFixedPriority(m_heartHitListener, 1);

    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(SunKite::OnGameStart), Notification::GameStart, nullptr);
    centre->addObserver(this, callfuncO_selector(SunKite::OnRingHitGround), Notification::RingHitGround, nullptr);
    centre->addObserver(this, callfuncO_selector(SunKite::OnSunKiteEnd), Notification::SkEnd, nullptr);
}

// Can run twice, from onExit and again from the destructor; the cleared pointers make the second
// call return at once.
void SunKite::RemoveListeners()
{
    if (!m_fireBallHitListener && !m_heartHitListener)
        return;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (m_fireBallHitListener)
        dispatcher->removeEventListener(m_fireBallHitListener);
    if (m_heartHitListener)
        dispatcher->removeEventListener(m_heartHitListener);
    m_fireBallHitListener = nullptr;
    m_heartHitListener = nullptr;
}

void SunKite::ReleaseFrames()
{
    for (auto* frame : {&m_activeFrame, &m_cryFrame, &m_happyFrame, &m_idleFrame, &m_afterExplodeFrame})
        frame->reset();
}

bool SunKite::IsHeld() const
{
    MainCharacter* profile = MainCharacter::Singleton();
    return m_isLeft ? profile->getIsLeftHold() : profile->getIsRightHold();
}

bool SunKite::IsOtherShowing() const
{
    MainCharacter* profile = MainCharacter::Singleton();
    SunKite* other = m_isLeft ? profile->getRightSk() : profile->getLeftSk();
    return other && other->getIsShow();
}

void SunKite::MoveBodyTo(float yMetres)
{
    if (!m_body || !PhysicsLogic::IsSingletonCreated())
        return;
    // The catch rules run inside the world's step, where Box2D refuses a transform: the physics logic
    // applies it once the step is over.
    PhysicsLogic::Singleton()->SetBodyTransform(m_body, b2Vec2(getPositionX() / PTM_RATIO, yMetres), 0.0f);
}

void SunKite::SendBodyAway()
{
    MoveBodyTo(kAwayY);
}

void SunKite::PutBodyAtHead()
{
    MoveBodyTo((getPositionY() + m_collisionRadius) / PTM_RATIO);
}

// The rise is not scaled: at the normal scale 327 points is 48 above the Active height of 279, at
// the wide scale 118 above 209.
void SunKite::PutBodyHappy()
{
    MoveBodyTo((getPositionY() + kHappyBodyRise) / PTM_RATIO);
}

// The picture is a child of the part, so the target has to be converted out of screen space. With
// the visible centre at x = 320, factor 0.4 means 128 on screen and 1.6 means 512.
engine::Vec2 SunKite::PictureTarget(float factor) const
{
    return convertToNodeSpace(engine::Vec2(factor * VisibleRect::center().x, getPositionY()));
}

void SunKite::SlideTo(float factor)
{
    m_picture->runAction(engine::MoveTo::create(kSlideTime, PictureTarget(factor)));
}

// Creates the armature on first use and afterwards only makes the hidden one visible again. Prefix
// "Sk" with index 2 gives "Sk20.png", "Sk20.plist", "Sk2.ExportJson" and the armature "Sk2". The
// reference parameter stores a new armature in the caller's member.
void SunKite::ShowArmature(engine::Armature*& armature, const char* prefix)
{
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        Numbered((std::string(prefix) + "%d0.png").c_str(), m_showIndex),
        Numbered((std::string(prefix) + "%d0.plist").c_str(), m_showIndex),
        Numbered((std::string(prefix) + "%d.ExportJson").c_str(), m_showIndex));
    if (armature) {
        armature->setVisible(true);
        return;
    }
    armature = engine::Armature::create(Numbered((std::string(prefix) + "%d").c_str(), m_showIndex));
    armature->getAnimation()->playWithIndex(0);
    // The right part is mirrored around its anchor: anchored at its right edge, a 300-point-wide
    // armature spans -300 to 0 and, flipped, 0 to 300, the same area as the left one.
    armature->setAnchorPoint(m_isLeft ? engine::Vec2(0.0f, 0.0f) : engine::Vec2(1.0f, 0.0f));
    m_picture->addChild(armature);
    if (!m_isLeft)
        armature->setScaleX(-1.0f);
}

void SunKite::HideArmature(engine::Armature* armature)
{
    if (armature)
        armature->setVisible(false);
}

// The format must match the description name ShowArmature built. Clearing the caller's pointer
// lets a later ShowArmature build a fresh armature.
void SunKite::RemoveArmature(engine::Armature*& armature, const char* descriptionFormat)
{
    if (!armature)
        return;
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(Numbered(descriptionFormat, m_showIndex));
    armature->removeFromParent();
    armature = nullptr;
}

void SunKite::LogStateEntry(const char* stateName) const
{
    engine::log("Side = %d, state = %s", m_isLeft ? 1 : 0, stateName);
}

} // namespace Bramblewick
