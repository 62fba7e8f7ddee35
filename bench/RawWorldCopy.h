/*
 * Rebuilds a world in two passes: bodies with their fixtures first, then the joints, which find
 * their new bodies through a map from source body to copy. The source is only read, and the caller
 * owns the result, whose destruction frees everything built in it. Contacts are not carried over;
 * the copy finds its own once it is stepped.
 */
#pragma once

// The bodies of a Box2D world, built again directly with Box2D in a world of their own: no game objects, no
// contact listener, the same shapes, masses, velocities and joints.

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>

namespace BenchSupport {

inline std::unique_ptr<b2World> CopyWorld(b2World& source)
{
    auto copy = std::make_unique<b2World>(source.GetGravity());
    copy->SetAllowSleeping(source.GetAllowSleeping());
    copy->SetWarmStarting(source.GetWarmStarting());
    copy->SetContinuousPhysics(source.GetContinuousPhysics());
    copy->SetSubStepping(source.GetSubStepping());
    copy->SetAutoClearForces(source.GetAutoClearForces());
    std::unordered_map<const b2Body*, b2Body*> bodies;
    // Box2D puts a new body at the head of its list, so the copy ends up holding the bodies in
    // reverse order; fixtures and joints are reversed likewise.
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.linearVelocity = body->GetLinearVelocity();
        def.angularVelocity = body->GetAngularVelocity();
        def.linearDamping = body->GetLinearDamping();
        def.angularDamping = body->GetAngularDamping();
        def.allowSleep = body->IsSleepingAllowed();
        def.awake = body->IsAwake();
        def.fixedRotation = body->IsFixedRotation();
        def.bullet = body->IsBullet();
        def.enabled = body->IsEnabled();
        def.gravityScale = body->GetGravityScale();
        b2Body* made = copy->CreateBody(&def);
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef fixtureDef;
            // CreateFixture clones the shape, so the copy does not depend on the source's shapes
            // staying alive.
            fixtureDef.shape = fixture->GetShape();
            fixtureDef.density = fixture->GetDensity();
            fixtureDef.friction = fixture->GetFriction();
            fixtureDef.restitution = fixture->GetRestitution();
            fixtureDef.isSensor = fixture->IsSensor();
            fixtureDef.filter = fixture->GetFilterData();
            made->CreateFixture(&fixtureDef);
        }
        bodies[body] = made;
    }
    for (b2Joint* joint = source.GetJointList(); joint; joint = joint->GetNext()) {
        // Only revolute joints are rebuilt; a joint of another type is left out and its bodies
        // move unconnected in the copy.
        if (joint->GetType() != e_revoluteJoint)
            continue;
        const auto* revolute = static_cast<const b2RevoluteJoint*>(joint);
        b2RevoluteJointDef def;
        def.bodyA = bodies.at(joint->GetBodyA());
        def.bodyB = bodies.at(joint->GetBodyB());
        def.localAnchorA = revolute->GetLocalAnchorA();
        def.localAnchorB = revolute->GetLocalAnchorB();
        // Copied, not taken from the present pose, because the limits are measured from it. With
        // reference 0, bodies now 0.3 rad apart and an upper limit of 0.5, taking the present pose
        // as zero would move the stop to 0.8.
        def.referenceAngle = revolute->GetReferenceAngle();
        def.enableLimit = revolute->IsLimitEnabled();
        def.lowerAngle = revolute->GetLowerLimit();
        def.upperAngle = revolute->GetUpperLimit();
        def.enableMotor = revolute->IsMotorEnabled();
        def.motorSpeed = revolute->GetMotorSpeed();
        def.maxMotorTorque = revolute->GetMaxMotorTorque();
        def.collideConnected = joint->GetCollideConnected();
        copy->CreateJoint(&def);
    }
    return copy;
}

} // namespace BenchSupport
