/*
 * Turns physics contacts of falling items into game rules. A contact counts only if one side is a
 * drop item: against a heroine part it is a catch, against a body without a game object a landing,
 * and the item's kind picks the rule. Catches act at once, during the step, while ring landings
 * are collected and announced by EndStep, because a catch in the same step overrules them. EndStep
 * therefore has to run after every step, which also empties the list of catches already counted.
 */
#include "GameLogic/PhysicsLogic/CollisionListener.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "utilities/Audio/EffectSound.h"

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/time/Director.h"

#include <algorithm>

namespace Bramblewick {

namespace {

constexpr float kBounceStepTime = 0.1f;
constexpr float kBounceAmplitude = 0.05f;

// Null for a body that carries no game object; BeginContact takes such a body for the ground.
GameObject* ObjectOf(b2Fixture* fixture)
{
    b2Body* body = fixture->GetBody();
    return PhysicsObject::GetGameObjectFromBody(body);
}

bool IsDropItem(const GameObject* object)
{
    return object && object->GetGameObjectType() == GAMEOBJECT_TYPE_DROP_ITEM;
}

// A body can still report contacts while its destruction is pending; these must not score or cost
// anything. Without the physics singleton nothing counts as pending.
bool IsAwaitingDestruction(b2Fixture* fixture)
{
    return PhysicsLogic::IsSingletonCreated() && PhysicsLogic::Singleton()->IsBodyDestroyPending(fixture->GetBody());
}

} // namespace

CollisionListener::CollisionListener()
    : m_fireBallHitEvent(CustomEvent::SkFireBallHit), m_heartHitEvent(CustomEvent::SkHeartHit)
{
    m_catchesThisStep.reserve(4); // a step's catches allocate nothing
}

CollisionListener::~CollisionListener() = default;

void CollisionListener::BeginContact(b2Contact* contact)
{
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    if (IsAwaitingDestruction(fixtureA) || IsAwaitingDestruction(fixtureB)) {
        return;
    }
    GameObject* objectA = ObjectOf(fixtureA);
    GameObject* objectB = ObjectOf(fixtureB);
    if (!objectA && !objectB) {
        return;
    }

    GameObject* itemObject = nullptr;
    GameObject* other = nullptr;
    // The two fixtures come in no fixed order, so both are tried. When two items touch, A is taken
    // as the item and B, being no heroine part, leads to no rule.
    if (IsDropItem(objectA)) {
        itemObject = objectA;
        other = objectB;
    } else if (IsDropItem(objectB)) {
        itemObject = objectB;
        other = objectA;
    } else {
        return;
    }

    auto* item = dynamic_cast<PhysicsDropCube*>(itemObject);
    if (!item) {
        return;
    }
    if (!other) {
        // An item caught earlier in this step is not also dropped.
        if (!item->IsDead()) {
            ApplyGroundRules(item);
        }
    } else if (other->GetGameObjectType() == GAMEOBJECT_TYPE_HEROINE) {
        // The type tag alone does not prove the class, so the cast is checked before the part is
        // used.
        auto* heroinePart = dynamic_cast<SunKite*>(other);
        if (heroinePart && IsNewCatch(item, heroinePart)) {
            ApplyCatchRules(item, heroinePart);
        }
    }
}

void CollisionListener::PreSolve(b2Contact*, const b2Manifold*)
{}

// Remembers each item and part pair until EndStep, since bodies with several fixtures can begin
// several contacts in one step. The pair is the key, not the item: one item touching two different
// parts in a step counts once for each.
bool CollisionListener::IsNewCatch(const PhysicsDropCube* item, const SunKite* heroinePart)
{
    const std::pair<const PhysicsDropCube*, const SunKite*> touch(item, heroinePart);
    if (std::find(m_catchesThisStep.begin(), m_catchesThisStep.end(), touch) != m_catchesThisStep.end()) {
        return false;
    }
    m_catchesThisStep.push_back(touch);
    return true;
}

// Runs inside the physics step. In each case the item is marked dead before the heroine part is
// told of the hit, so a landing seen later in the step finds it dead and is ignored.
void CollisionListener::ApplyCatchRules(PhysicsDropCube* item, SunKite* heroinePart)
{
    switch (DropItemKindOf(item->GetDropItemType()).onCatch) {
    case CatchRule::ScoresARing:
        item->SwitchToDead();
        RunCatchBounce(heroinePart);
        heroinePart->onRingHit();
        break;
    case CatchRule::GivesAFlower:
        item->SwitchToDead();
        // The event objects are members reused for each hit; the part that was hit travels as user
        // data.
        m_heartHitEvent.dispatch(heroinePart);
        RunCatchBounce(heroinePart);
        break;
    case CatchRule::Explodes:
        item->SwitchToDead();
        m_fireBallHitEvent.dispatch(heroinePart);
        break;
    case CatchRule::IsRead:
        PlayEffect("EatBook.mp3");
        item->SwitchToDead();
        break;
    }
}

void CollisionListener::ApplyGroundRules(PhysicsDropCube* item)
{
    switch (DropItemKindOf(item->GetDropItemType()).onLanding) {
    case LandingRule::MakesHerCry:
        // It keeps bouncing; only its first landing is reported, after the step (see EndStep).
        if (!item->getIsLastDropToGroundRing()) {
            // The flag stays on the item after the step, so later bounces of the same ring are not
            // reported again.
            item->setIsLastDropToGroundRing(true);
            m_landedRings.pushBack(item);
        }
        break;
    case LandingRule::Vanishes:
        item->SwitchToDead();
        break;
    case LandingRule::CostsLovePoints:
        item->SwitchToDead();
        engine::NotificationCenter::getInstance()->postNotification(Notification::LoveBookHitGround);
        break;
    }
}

void CollisionListener::EndStep()
{
    // Cleared before the observers run; a pair kept longer would block a genuine catch in a later
    // step.
    m_catchesThisStep.clear();
    // Nothing adds to the list outside the step, so the observers may run while it is walked.
    for (PhysicsDropCube* ring : m_landedRings) {
        // Caught in the same step, maybe after its landing was seen: the catch wins.
        if (!ring->IsDead()) {
            engine::NotificationCenter::getInstance()->postNotification(Notification::RingHitGround);
        }
    }
    m_landedRings.clear();
}

// The targets are absolute scales from the profile, not factors of the current one: at 0.5 the
// part goes to 0.55, 0.45 and back to 0.5 in 0.3 seconds. A bounce started in the middle of
// another thus still aims at the normal size.
void CollisionListener::RunCatchBounce(SunKite* heroinePart)
{
    auto* character = MainCharacter::Singleton();
    heroinePart->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kBounceStepTime, character->getSkScale() + kBounceAmplitude),
                                 engine::ScaleTo::create(kBounceStepTime, character->getSkScale() - kBounceAmplitude),
                                 engine::ScaleTo::create(kBounceStepTime, character->getSkScale()), nullptr));
}

} // namespace Bramblewick
