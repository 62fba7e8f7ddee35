/*
 * Owns the Box2D world, steps it and keeps body changes out of the step. SetBodyTransform and
 * DestroyBody act directly while the world is unlocked; called from a contact callback, they fill
 * two queues that ApplyPendingChanges empties once Step has returned. Update fixes the order:
 * step, queued changes, the listener's EndStep, then clearing forces. A body is never in both
 * queues at once.
 */
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"

#include "GameLogic/PhysicsLogic/CollisionListener.h"
#include "GameObject/PhysicsObject/PhysicsObject.h"
#include "VisibleRect.h"

#include <algorithm>

namespace Bramblewick {

namespace {
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 2;
// Wider than any screen: 1600 points.
constexpr float kGroundLength = 50.0f;
} // namespace

PhysicsLogic::PhysicsLogic()
{
    m_groundBody = nullptr;
    InitPhysics();
}

PhysicsLogic::~PhysicsLogic()
{
    m_pendingTransforms.clear();
    m_pendingDestroys.clear();
    delete m_world; // destroys every body and joint still in it
    m_world = nullptr;
    // The world holds a plain pointer to the listener, so the listener goes after it.
    delete m_collisionListener;
    m_collisionListener = nullptr;
}

void PhysicsLogic::InitPhysics()
{
    m_world = new b2World(gravity);
    m_world->SetAllowSleeping(true);

    m_collisionListener = new CollisionListener();
    m_world->SetContactListener(m_collisionListener);

    b2BodyDef groundDef;
    groundDef.type = b2_staticBody;
    groundDef.position.Set(0.0f, 0.0f);
    m_groundBody = m_world->CreateBody(&groundDef);

    // Box2D works in metres. With 1600 points to 50 m, as for kGroundLength, a bottom at y = 64
    // points becomes 2 m.
    const float groundY = VisibleRect::bottom().y / PTM_RATIO;
    b2EdgeShape groundShape;
    groundShape.SetTwoSided(b2Vec2(0.0f, groundY), b2Vec2(kGroundLength, groundY));
    m_groundBody->CreateFixture(&groundShape, 0.0f);
}

void PhysicsLogic::Update(float dt)
{
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    // The world is unlocked again here, so the queued calls are allowed, and a change asked for
    // during EndStep acts at once.
    ApplyPendingChanges();
    m_collisionListener->EndStep();
    m_world->ClearForces();
}

bool PhysicsLogic::IsStepping() const
{
    return m_world && m_world->IsLocked();
}

void PhysicsLogic::SetBodyTransform(b2Body* body, const b2Vec2& position, float angle)
{
    if (!body || IsBodyDestroyPending(body)) {
        return;
    }
    if (!IsStepping()) {
        body->SetTransform(position, angle);
        return;
    }
    auto same = std::find_if(m_pendingTransforms.begin(), m_pendingTransforms.end(),
                             [body](const PendingTransform& pending) { return pending.body == body; });
    if (same != m_pendingTransforms.end()) {
        same->position = position;
        same->angle = angle;
    } else {
        m_pendingTransforms.push_back({body, position, angle});
    }
}

void PhysicsLogic::DestroyBody(b2Body* body)
{
    if (!body || IsBodyDestroyPending(body)) {
        return;
    }
    // A move left in the queue would reach a destroyed body in ApplyPendingChanges.
    std::erase_if(m_pendingTransforms, [body](const PendingTransform& pending) { return pending.body == body; });
    if (IsStepping()) {
        m_pendingDestroys.push_back(body);
    } else {
        m_world->DestroyBody(body);
    }
}

bool PhysicsLogic::IsBodyDestroyPending(const b2Body* body) const
{
    return std::find(m_pendingDestroys.begin(), m_pendingDestroys.end(), body) != m_pendingDestroys.end();
}

void PhysicsLogic::ApplyPendingChanges()
{
    // Swapping empties the member queues before any Box2D call, so a request made during these
    // loops cannot disturb the iteration.
    std::vector<b2Body*> destroys;
    destroys.swap(m_pendingDestroys);
    for (b2Body* body : destroys) {
        m_world->DestroyBody(body);
    }
    std::vector<PendingTransform> transforms;
    transforms.swap(m_pendingTransforms);
    for (const PendingTransform& pending : transforms) {
        pending.body->SetTransform(pending.position, pending.angle);
    }
}

} // namespace Bramblewick
