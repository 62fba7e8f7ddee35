/*
 * Runs one item from entering the scene to its removal, along one of two paths. A thrown item gets
 * Box2D bodies and one launch impulse, then follows the physics world until something kills it or
 * it leaves the visible rectangle. A side fire ball is moved by a jump action and then a glide,
 * while its updates compare its position with the two heroine parts. Both paths end in
 * SwitchToDead, which only changes the state; the update of Dead_State then destroys the body and
 * unspawns the item. The side flag, height and time must be set before onEnter, which starts the
 * side flight from them.
 */
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/LoveInterest.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "VisibleRect.h"
#include "utilities/Audio/EffectSound.h"
#include "utilities/Random/GameRandom.h"

#include "engine/actions/Actions.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/effects/ParticleSystemQuad.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/Director.h"

#include <cstdlib>
#include <random>

namespace Bramblewick {

namespace {

// The same for every kind and screen; the Box2D circle gets its own radius in BuildBodies.
constexpr float kCollisionRadius = 36.0f;
// The body radius follows the picture scale, so on a wide screen the body shrinks too, from 0.1 m
// to 0.075 m.
constexpr float kWideScreenPictureScale = 0.75f;
constexpr float kBodyRadiusPerScale = 0.1f;
constexpr float kBodyDensity = 20.0f;
constexpr float kBodyFriction = 0.3f;
// Box2D by default uses the larger restitution of two touching fixtures, so an item keeps its full
// rebound speed whatever the other surface has.
constexpr float kBodyRestitution = 1.0f;
constexpr float kTailRadiusPerScale = 0.001f;
// With its tiny radius this leaves the tail almost no mass, so it hardly disturbs the flight of
// the ring it hangs on.
constexpr float kTailDensity = 0.001f;
constexpr float kTailFriction = 0.8f;
constexpr float kTailRestitution = 0.8f;
constexpr float kImpulseOffsetStep = 0.001f; // metres per drawn unit
constexpr float kPeakCloseToHead = 10.0f;
constexpr float kHeadBandLow = 0.8f;
constexpr float kHeadBandHigh = 0.9f;
constexpr float kRingWarningHeight = 0.2f;
constexpr float kJumpHeightBase = 0.68f;
constexpr float kJumpHeightSpread = 0.25f;

// Only a ring's picture depends on the courted character; the other kinds, and a ring for anyone
// but the two tested here, use the frame in their table row.
const char* PictureName(EDropItemType type, LoveInterest courted)
{
    switch (type) {
    case DROP_ITEM_TYPE_RING:
        // A ring shows whom the companion's costume courts.
        if (courted == LoveInterest::Rennick) {
            return "Sprite_Ren_Item.png";
        }
        if (courted == LoveInterest::Halvery) {
            return "Sprite_Hv_Item.png";
        }
        return DropItemKindOf(type).picture;
    case DROP_ITEM_TYPE_HEART:
    case DROP_ITEM_TYPE_FIREBALL:
    case DROP_ITEM_TYPE_LOVEBOOK:
        return DropItemKindOf(type).picture;
    }
    return ""; // not a kind: an empty picture
}

/// The largest drawn unit of the off-centre point of an item's launch impulse, or 0 for a launch through its
/// centre.
int LaunchOffsetSteps(EDropItemType type)
{
    switch (type) {
    case DROP_ITEM_TYPE_RING:
        return 5;
    case DROP_ITEM_TYPE_HEART:
        return 2;
    case DROP_ITEM_TYPE_FIREBALL:
    case DROP_ITEM_TYPE_LOVEBOOK:
        return 0;
    }
    return 0;
}

// The off-centre point of a ring's or heart's launch: a fresh minimal-standard generator per impulse,
// seeded with the time in seconds, and a uniform whole number per kind (mapped the same on every platform).
b2Vec2 LaunchOffset(int highest)
{
    // Seeded with whole seconds, so items of one kind launched within the same second get the same
    // offset.
    std::minstd_rand0 generator(
        static_cast<std::minstd_rand0::result_type>(engine::Device::getInstance()->getClock()->timeOfDay().seconds));
    // Drawn in two statements because C++ leaves the evaluation order of function arguments open,
    // and the two draws could otherwise swap places.
    const int a = UniformInt(generator, 0, highest);
    const int b = UniformInt(generator, 0, highest);
    return b2Vec2(a * kImpulseOffsetStep, b * kImpulseOffsetStep);
}

} // namespace

PhysicsDropCube::PhysicsDropCube(EDropItemType type) : m_type(type)
{
    m_gameObjectType = GAMEOBJECT_TYPE_DROP_ITEM;
    m_collisionRadius = kCollisionRadius;
}

int PhysicsDropCube::GetDetailTypeIndex()
{
    return m_type;
}

// The side flag counts for fire balls alone; a ring with the flag set is still thrown as a body.
bool PhysicsDropCube::IsSideFireBall() const
{
    return m_type == DROP_ITEM_TYPE_FIREBALL && m_isFromSide;
}

void PhysicsDropCube::onEnter()
{
    PhysicsObject::onEnter();
    if (!PhysicsLogic::IsSingletonCreated()) {
        return;
    }
    // The pictures come first: BuildBodies takes its sizes from them and makes a tail body only
    // when there is a tail sprite.
    AddPictures();
    if (IsSideFireBall()) {
        StartSideFlight();
    } else if (PhysicsLogic::Singleton()->IsStepping()) {
        // Box2D does not allow bodies to be created while its world is locked in a step.
        m_isBodyBuildPending = true;
    } else {
        BuildBodies();
    }
    m_fsm.Init(this, &PhysicsDropCube::Idle_State);
}

void PhysicsDropCube::onExit()
{
    // The particles are a child of the item's parent, so they would stay in the scene if they were
    // not removed here.
    if (m_fireParticle) {
        m_fireParticle->removeFromParent();
        m_fireParticle = nullptr;
    }
    DestroyBodies();
    m_tailSprite = nullptr;
    PhysicsObject::onExit();
}

void PhysicsDropCube::AddPictures()
{
    auto* character = MainCharacter::Singleton();
    const float scale = character->getIsWideScreen() ? kWideScreenPictureScale : 1.0f;
    const LoveInterest courted = CurrentLoveInterest(*character);
    // Only Corvane's ring shows its tail.
    const bool plainRing = m_type == DROP_ITEM_TYPE_RING && courted == LoveInterest::Corvane;

    m_sprite = engine::Sprite::createWithSpriteFrameName(PictureName(m_type, courted));
    m_sprite->setScale(scale);
    addChild(m_sprite, ZOrder::kItemPicture);
    if (plainRing) {
        m_tailSprite = engine::Sprite::createWithSpriteFrameName("Item_Ring_Tail.png");
        m_tailSprite->setScale(scale);
        addChild(m_tailSprite, ZOrder::kItemTail);
    }
    if (m_type == DROP_ITEM_TYPE_FIREBALL) {
        m_fireParticle = engine::ParticleSystemQuad::create("FireBallSfx.plist");
        m_fireParticle->setPosition(getPosition());
        // As a sibling of the item, the particle system shares its coordinates but does not move
        // with it; UpdateFireBall copies the position over.
        getParent()->addChild(m_fireParticle);
    }
}

// Must run outside a world step and after AddPictures. Positions go from points to metres by
// dividing by PTM_RATIO.
void PhysicsDropCube::BuildBodies()
{
    b2World* world = PhysicsLogic::Singleton()->GetB2World();
    const engine::Vec2 position = getPosition();
    const float pictureScale = m_sprite->getScale();
    const float halfPictureHeight = m_sprite->getContentSize().height * pictureScale * 0.5f;

    if (m_tailSprite) {
        b2CircleShape tailShape;
        tailShape.m_radius = m_tailSprite->getScale() * kTailRadiusPerScale;
        // The tail starts half a picture above the centre: a frame 80 points high at scale 0.75
        // puts it 30 points up.
        const b2Vec2 tailMetres(position.x / PTM_RATIO, (position.y + halfPictureHeight) / PTM_RATIO);
        m_tailBody =
            CreateBodyWithFixture(b2_dynamicBody, tailMetres, tailShape, kTailDensity, kTailFriction, kTailRestitution);
    }

    b2CircleShape shape;
    shape.m_radius = pictureScale * kBodyRadiusPerScale;
    m_body = CreateBodyWithFixture(b2_dynamicBody, b2Vec2(position.x / PTM_RATIO, position.y / PTM_RATIO), shape,
                                   kBodyDensity, kBodyFriction, kBodyRestitution);
    b2MassData massData;
    // The launch impulse is scaled by this mass. At scale 1 it is 20 * pi * 0.1 * 0.1, about 0.63
    // kg.
    shape.ComputeMass(&massData, kBodyDensity);
    m_mass = massData.mass;

    if (m_tailBody) {
        b2RevoluteJointDef jointDef;
        // The same point as the tail body's centre, so the joint pins the tail where it was
        // created.
        const b2Vec2 anchor = m_body->GetWorldCenter() + b2Vec2(0.0f, halfPictureHeight / PTM_RATIO);
        jointDef.Initialize(m_body, m_tailBody, anchor);
        // Both limits are 0, so the hinge cannot turn and the tail keeps the ring's angle.
        jointDef.enableLimit = true;
        jointDef.lowerAngle = 0.0f;
        jointDef.upperAngle = 0.0f;
        jointDef.collideConnected = false;
        m_tailJoint = world->CreateJoint(&jointDef);
    }
    // Cleared so that StateUpdate does not build a second set of bodies.
    m_isBodyBuildPending = false;
}

void PhysicsDropCube::StartSideFlight()
{
    auto* character = MainCharacter::Singleton();
    m_startPos = getPosition();
    // A start left of the visible edge means a flight to the right part; any other start, even
    // exactly on the edge, flies to the left part.
    m_isFromLeft = m_startPos.x < VisibleRect::left().x;
    SunKite* targetPart = m_isFromLeft ? character->getRightSk() : character->getLeftSk();
    const engine::Vec2 home = m_isFromLeft ? character->getRightSkPos() : character->getLeftSkPos();
    // Aims at the top of the part's home position, not at where the part is now. Without a part
    // the radius counts as 0.
    const engine::Vec2 target = home + engine::Vec2(0.0f, targetPart ? targetPart->GetCollisionRadius() : 0.0f);
    // With a height of 400 and a draw of 0.5 the jump rises 400 * 0.805 = 322 points.
    const float jumpHeight = m_height * (kJumpHeightBase + kJumpHeightSpread * GameRandomUnit());
    runAction(engine::Sequence::create(engine::JumpTo::create(m_time, target, jumpHeight, 1),
                                       engine::CallFunc::create([this] { onJumpToCharacterTop(); }), nullptr));
}

void PhysicsDropCube::StateUpdate(float dt)
{
    if (!m_fsm.GetCurrentState()) {
        return; // entered without a world: nothing was built
    }
    if (!IsSideFireBall()) {
        // An item that died before its first update is not given bodies any more.
        if (m_isBodyBuildPending && !IsDead()) {
            BuildBodies();
        }
        if (!m_isForceApplied && m_body) {
            ApplyLaunchImpulse();
        }
        if (!IsDead()) {
            PhysicsObject::StateUpdate(dt);
        }
        // Runs after the base update because it converts into the item's node space, which depends
        // on the item's current position.
        FollowTail();
        // Tests the item's position, not its whole picture, against all four edges, so a thrown
        // item must start inside the view. Side fire balls skip this test because they come from
        // outside.
        if (!VisibleRect::getVisibleRect().containsPoint(getPosition())) {
            SwitchToDead();
        }
    }
    // Runs last, so the state machine already sees a death found by the check above.
    m_fsm.Update();
}

void PhysicsDropCube::ApplyLaunchImpulse()
{
    // Mass times speed changes the velocity by m_speed whatever the item's size: 0.63 kg at 3 m/s
    // takes an impulse of about 1.9.
    const b2Vec2 impulse(m_mass * m_speed, 0.0f);
    b2Vec2 point = m_body->GetWorldCenter();
    // The impulse is horizontal, so only the upward part of the offset makes the item spin.
    // Offsets are never negative, so the spin direction follows the throw direction.
    if (const int highest = LaunchOffsetSteps(m_type); highest > 0) {
        point += LaunchOffset(highest);
    }
    m_body->ApplyLinearImpulse(impulse, point, true);
    setIsForceApplied(true);
}

void PhysicsDropCube::FollowTail()
{
    // The tail's picture only: nothing to place while nobody draws.
    if (!m_tailSprite || !m_tailBody || !engine::Director::getInstance()->isRendererAttached()) {
        return;
    }
    const b2Vec2& tail = m_tailBody->GetPosition();
    m_tailSprite->setPosition(convertToNodeSpace(engine::Vec2(tail.x * PTM_RATIO, tail.y * PTM_RATIO)));
    // Box2D angles are anticlockwise radians and node rotation is clockwise degrees, hence the
    // minus sign: 0.5 rad becomes about -28.6.
    m_tailSprite->setRotation(-(m_tailBody->GetAngle() * kRadiansToDegrees));
}

E_FsmStateResult PhysicsDropCube::Idle_State(int event)
{
    if (event == Fsm<PhysicsDropCube>::Function_Constructor || event == Fsm<PhysicsDropCube>::Function_Destructor) {
        return FSM_RESULT_HANDLED;
    }
    if (event != Fsm<PhysicsDropCube>::Function_Update) {
        return FSM_RESULT_UNHANDLED;
    }
    switch (m_type) {
    case DROP_ITEM_TYPE_RING:
        UpdateRingWarning();
        break;
    case DROP_ITEM_TYPE_FIREBALL:
        UpdateFireBall();
        break;
    case DROP_ITEM_TYPE_HEART:
    case DROP_ITEM_TYPE_LOVEBOOK:
        break;
    }
    return FSM_RESULT_HANDLED;
}

// Serves thrown and side fire balls alike. It tracks the highest point, gathers the glide time and
// ends the ball at the first part it hits.
void PhysicsDropCube::UpdateFireBall()
{
    auto* character = MainCharacter::Singleton();
    const engine::Vec2 position = getPosition();
    SunKite* leftPart = character->getLeftSk();
    if (position.y > m_peakPos.y) {
        m_peakPos = position;
        const float leftHead = character->getLeftSkPos().y + (leftPart ? leftPart->GetCollisionRadius() : 0.0f);
        // Counts the time of frames that set a new peak less than 10 points above the left head,
        // or below it. Twelve such frames of 1/60 s give a glide of 0.2 s.
        if (m_peakPos.y - leftHead < kPeakCloseToHead) {
            m_glideTime += engine::Director::getInstance()->getDeltaTime();
        }
    }
    if (m_fireParticle) {
        m_fireParticle->setPosition(position);
    }
    // A side fire ball starts out of view, so its sound waits until it appears, and plays once.
    if (m_isFromSide && !m_isThrowSoundPlayed && VisibleRect::getVisibleRect().containsPoint(position)) {
        PlayEffect("throw_fireball.mp3");
        m_isThrowSoundPlayed = true;
    }

    const float centreX = VisibleRect::center().x;
    for (SunKite* part : {leftPart, character->getRightSk()}) {
        if (!part) {
            continue;
        }
        const bool isLeftPart = part == leftPart;
        const engine::Vec2 partPosition = part->getPosition();
        const float radius = part->GetCollisionRadius();
        // A part is hit only in its own half of the screen; a ball exactly on the centre line hits
        // neither.
        const bool onItsSide = isLeftPart ? position.x < centreX : position.x > centreX;
        // The peak must already be above the head, so a ball first rising through the band does
        // not hit. With a part at y 200 and radius 100, the peak must pass 300 and the ball must
        // then be between 280 and 290.
        if (m_peakPos.y > partPosition.y + radius && onItsSide && part->getIsShow() &&
            position.y > partPosition.y + kHeadBandLow * radius &&
            position.y < partPosition.y + kHeadBandHigh * radius) {
            // Dead before the event goes out, so listeners find the item already finished, and the
            // return keeps it to one hit.
            SwitchToDead();
            m_fireBallHitEvent.dispatch(part);
            return;
        }
    }
}

void PhysicsDropCube::UpdateRingWarning()
{
    if (m_isBeforeCryPlayed) {
        return;
    }
    SunKite* leftPart = MainCharacter::Singleton()->getLeftSk();
    if (!leftPart) {
        return;
    }
    // The left part serves as the height mark for rings on both sides: at y 200 with radius 100,
    // the sound plays once the ring is below 220.
    if (getPositionY() < leftPart->getPositionY() + kRingWarningHeight * leftPart->GetCollisionRadius()) {
        PlayEffect("BeforeCry.mp3");
        m_isBeforeCryPlayed = true;
    }
}

E_FsmStateResult PhysicsDropCube::Dead_State(int event)
{
    if (event == Fsm<PhysicsDropCube>::Function_Constructor || event == Fsm<PhysicsDropCube>::Function_Destructor) {
        return FSM_RESULT_HANDLED;
    }
    if (event != Fsm<PhysicsDropCube>::Function_Update) {
        return FSM_RESULT_UNHANDLED;
    }
    // Only the main body goes here, along with its joint; the tail body is left to DestroyBodies
    // in onExit.
    if (m_body) {
        if (PhysicsLogic::IsSingletonCreated()) {
            PhysicsLogic::Singleton()->DestroyBody(m_body);
        }
        // Cleared so that DestroyBodies does not hand over the same body again.
        m_body = nullptr;
    }
    Unspawn();
    return FSM_RESULT_HANDLED;
}

void PhysicsDropCube::SwitchToDead()
{
    // Repeated calls do nothing, and neither does a call on an item whose state machine was never
    // started.
    if (m_fsm.GetCurrentState() && !IsDead()) {
        m_fsm.SwitchState(&PhysicsDropCube::Dead_State);
    }
}

bool PhysicsDropCube::IsDead() const
{
    return m_fsm.IsCurrentState(&PhysicsDropCube::Dead_State);
}

void PhysicsDropCube::onJumpToCharacterTop()
{
    // Mirrors the start about the peak, down to y 0: a start at x -50 and a peak at x 300 land at
    // x 650.
    const engine::Vec2 groundPoint(2.0f * m_peakPos.x - m_startPos.x, 0.0f);
    runAction(engine::Sequence::create(engine::MoveTo::create(m_glideTime, groundPoint),
                                       engine::CallFunc::create([this] { onSideFireBallHitGround(); }), nullptr));
}

// Has no effect if the ball already died on a part during the glide.
void PhysicsDropCube::onSideFireBallHitGround()
{
    SwitchToDead();
}

void PhysicsDropCube::DestroyBodies()
{
    if (PhysicsLogic::IsSingletonCreated()) {
        PhysicsLogic* physics = PhysicsLogic::Singleton();
        physics->DestroyBody(m_body); // takes the joint with it
        physics->DestroyBody(m_tailBody);
    }
    m_body = nullptr;
    m_tailBody = nullptr;
    m_tailJoint = nullptr;
    // An item that leaves before its first update must not keep a build request.
    m_isBodyBuildPending = false;
}

} // namespace Bramblewick
