/*
 * Walks the companion to and fro between two x edges with a state machine whose states start timed
 * actions. Entering the scene builds a static body and starts Idle_State, which loads and attaches
 * the armature; its update then switches to the walk to the left. The end of a walk's action turns
 * the picture and switches to the opposite walk, so the walking states do nothing on update. A
 * walk reads its edge when it starts, so both edges must be set before the first update, and a
 * later change counts from the next walk to that edge.
 */
#include "GameObject/PhysicsObject/PhysicsObjSub/MoonHeron.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"

#include "engine/actions/Actions.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ArmatureAnimation.h"
#include "engine/effects/ArmatureDataManager.h"
#include "engine/nodes/SpriteFrameCache.h"

#include <cstdio>
#include <string>

namespace Bramblewick {

namespace {

// The scale acts twice: on the node in onEnter, and on the collision radius in Idle_State.
constexpr float kWideScale = 0.5f;
constexpr float kNormalScale = 0.6f;
/// Every walk lasts this long, whatever its length.
constexpr float kWalkTime = 3.0f;

// The format must hold exactly one int conversion. A result longer than 63 characters is cut off
// by snprintf.
std::string Numbered(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

} // namespace

MoonHeron::MoonHeron()
{
    m_gameObjectType = GAMEOBJECT_TYPE_COMPANION;
}

MoonHeron::~MoonHeron() = default;

void MoonHeron::onEnter()
{
    PhysicsObject::onEnter();
    if (!PhysicsLogic::IsSingletonCreated())
        return;

    MainCharacter* profile = MainCharacter::Singleton();
    // Stored before Init because Idle_State reads the scale back from the profile.
    profile->setMhScale(profile->getIsWideScreen() ? kWideScale : kNormalScale);
    // Kept so that onExit names the files of this costume even if the profile's index has changed
    // by then.
    m_showIndex = profile->getMhShowIndex();

    // A static body that stays where it was made. Its box has no size: Box2D 2.4 accepts SetAsBox(0, 0) and
    // keeps its polygon skin, so falling items still bump into it.
    b2PolygonShape box;
    box.SetAsBox(0.0f, 0.0f);
    m_body = CreateBodyWithFixture(b2_staticBody, b2Vec2(getPositionX() / PTM_RATIO, getPositionY() / PTM_RATIO), box,
                                   1.0f, 0.3f);

    setScale(profile->getMhScale());
    m_fsm.Init(this, &MoonHeron::Idle_State);
}

void MoonHeron::onExit()
{
    // The pointer is cleared even when the physics singleton has already gone.
    if (m_body) {
        if (PhysicsLogic::IsSingletonCreated())
            PhysicsLogic::Singleton()->DestroyBody(m_body);
        m_body = nullptr;
    }
    // No current state means onEnter returned early, so there are no files to unload.
    if (m_fsm.GetCurrentState()) {
        engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(Numbered("Mh%d.ExportJson", m_showIndex));
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(Numbered("Mh%d0.plist", m_showIndex));
    }
    PhysicsObject::onExit();
}

void MoonHeron::StateUpdate(float /*dt*/)
{
    // A companion that entered without a physics world built nothing and has no state to run.
    if (m_fsm.GetCurrentState())
        m_fsm.Update();
}

float MoonHeron::getLeftEdge() const
{
    return m_leftEdge;
}
void MoonHeron::setLeftEdge(float leftEdge)
{
    m_leftEdge = leftEdge;
}
float MoonHeron::getRightEdge() const
{
    return m_rightEdge;
}
void MoonHeron::setRightEdge(float rightEdge)
{
    m_rightEdge = rightEdge;
}
float MoonHeron::getSpeed() const
{
    return m_speed;
}
void MoonHeron::setSpeed(float speed)
{
    m_speed = speed;
}

E_FsmStateResult MoonHeron::Idle_State(int __functionName)
{
    if (__functionName == Fsm<MoonHeron>::Function_Constructor) {
        MainCharacter* profile = MainCharacter::Singleton();
        const int costume = profile->getMhShowIndex();
        // The sheet names carry an extra 0 after the costume: costume 2 loads Mh20.png, Mh20.plist
        // and Mh2.ExportJson. onExit must build the same names.
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
            Numbered("Mh%d0.png", costume), Numbered("Mh%d0.plist", costume), Numbered("Mh%d.ExportJson", costume));
        m_armature = engine::Armature::create(Numbered("Mh%d", costume));
        m_armature->getAnimation()->playWithIndex(0);
        // Anchored at its top left corner and moved left by half its width, the picture hangs
        // below the node and is centred on it: a width of 200 gives x = -100.
        m_armature->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        m_armature->setPosition(engine::Vec2(-0.5f * m_armature->getContentSize().width, 0.0f));
        addChild(m_armature);
        // Half the scaled height: a height of 300 at scale 0.6 gives 90.
        m_collisionRadius = m_armature->getContentSize().height * 0.5f * profile->getMhScale();
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == Fsm<MoonHeron>::Function_Update) {
        FSM_ASSERT_SWITCH_FROM_UPDATE(MoonHeron, __functionName);
        m_fsm.SwitchState(&MoonHeron::MoveToLeft_State);
        return FSM_RESULT_SWITCHED;
    }
    if (__functionName == Fsm<MoonHeron>::Function_Destructor)
        return FSM_RESULT_HANDLED;
    return FSM_RESULT_UNHANDLED;
}

E_FsmStateResult MoonHeron::MoveToRight_State(int __functionName)
{
    if (__functionName == Fsm<MoonHeron>::Function_Constructor) {
        runAction(engine::Sequence::create(engine::MoveTo::create(kWalkTime, engine::Vec2(m_rightEdge, getPositionY())),
                                           engine::CallFunc::create([this] { FinishMoveRight(); }), nullptr));
        // Metres per second, taken from the distance still to go at the start: 960 points in 3 s
        // store 320 / PTM_RATIO. A shorter walk is therefore a slower one.
        setSpeed((m_rightEdge - getPositionX()) / (kWalkTime * PTM_RATIO));
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == Fsm<MoonHeron>::Function_Update || __functionName == Fsm<MoonHeron>::Function_Destructor)
        return FSM_RESULT_HANDLED;
    return FSM_RESULT_UNHANDLED;
}

E_FsmStateResult MoonHeron::MoveToLeft_State(int __functionName)
{
    if (__functionName == Fsm<MoonHeron>::Function_Constructor) {
        runAction(engine::Sequence::create(engine::MoveTo::create(kWalkTime, engine::Vec2(m_leftEdge, getPositionY())),
                                           engine::CallFunc::create([this] { FinishMoveLeft(); }), nullptr));
        // Subtracted the other way round from MoveToRight_State, so the speed is positive in both
        // directions; the direction comes from IsMoveToLeft and IsMoveToRight.
        setSpeed((getPositionX() - m_leftEdge) / (kWalkTime * PTM_RATIO));
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == Fsm<MoonHeron>::Function_Update || __functionName == Fsm<MoonHeron>::Function_Destructor)
        return FSM_RESULT_HANDLED;
    return FSM_RESULT_UNHANDLED;
}

void MoonHeron::FinishMoveLeft()
{
    // Turned at once to face the walk to the right.
    m_armature->runAction(engine::OrbitCamera::create(0.0f, 1.0f, 0.0f, 0.0f, 180.0f, 0.0f, 0.0f));
    m_fsm.SwitchState(&MoonHeron::MoveToRight_State);
}

// The orbit takes a start angle and a change: 180 plus 180 comes to 360, the same facing as 0,
// while FinishMoveLeft goes from 0 to 180.
void MoonHeron::FinishMoveRight()
{
    // Back to the first facing.
    m_armature->runAction(engine::OrbitCamera::create(0.0f, 1.0f, 0.0f, 180.0f, 180.0f, 0.0f, 0.0f));
    m_fsm.SwitchState(&MoonHeron::MoveToLeft_State);
}

// Not the opposite of IsMoveToLeft: both are false during Idle_State.
bool MoonHeron::IsMoveToRight() const
{
    return m_fsm.IsCurrentState(&MoonHeron::MoveToRight_State);
}
bool MoonHeron::IsMoveToLeft() const
{
    return m_fsm.IsCurrentState(&MoonHeron::MoveToLeft_State);
}

} // namespace Bramblewick
