#pragma once

#include "Common/GameEvents.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/DropItemKinds.h"
#include "GameObject/PhysicsObject/PhysicsObject.h"
#include "engine/events/CachedCustomEvent.h"
#include "utilities/FSM/Fsm.h"

namespace engine {
class ParticleSystemQuad;
class Sprite;
} // namespace engine

namespace Bramblewick {

/// One item thrown at the heroine: a ring, a heart, a fire ball or a love book. Thrown items are dynamic
/// bodies launched by one impulse on their first update; side fire balls have no body and fly by actions.
class PhysicsDropCube : public PhysicsObject {
public:
    explicit PhysicsDropCube(EDropItemType type);

    void onEnter() override;
    void onExit() override;

    void StateUpdate(float dt) override;
    int GetDetailTypeIndex() override;
    EDropItemType GetDropItemType() const { return m_type; }

    /// Horizontal launch speed of a thrown item, metres per second (negative = leftwards).
    virtual float getSpeed() const { return m_speed; }
    virtual void setSpeed(float speed) { m_speed = speed; }
    /// Duration of a side fire ball's jump, seconds.
    virtual float getTime() const { return m_time; }
    virtual void setTime(float time) { m_time = time; }
    virtual bool getIsForceApplied() const { return m_isForceApplied; }
    virtual void setIsForceApplied(bool applied) { m_isForceApplied = applied; }
    /// Base height of a side fire ball's jump, points.
    virtual float getHeight() const { return m_height; }
    virtual void setHeight(float height) { m_height = height; }
    virtual bool getIsFromSide() const { return m_isFromSide; }
    virtual void setIsFromSide(bool fromSide) { m_isFromSide = fromSide; }
    /// Set when a ring first touches the ground, so that its landing is reported once.
    virtual bool getIsLastDropToGroundRing() const { return m_isLastDropToGroundRing; }
    virtual void setIsLastDropToGroundRing(bool landed) { m_isLastDropToGroundRing = landed; }

    virtual E_FsmStateResult Idle_State(int event);
    virtual E_FsmStateResult Dead_State(int event);

    Fsm<PhysicsDropCube>* GetFsm() { return &m_fsm; }

    /// Switches to `Dead_State` unless already there. Safe inside a contact callback: the bodies go at
    /// the item's next update.
    void SwitchToDead();
    bool IsDead() const;

    /// Ends a side fire ball's jump: the glide to the ground on the far side.
    void onJumpToCharacterTop();
    /// Ends a side fire ball's glide.
    void onSideFireBallHitGround();

    b2Body* GetTailBody() const { return m_tailBody; }
    b2Joint* GetTailJoint() const { return m_tailJoint; }
    engine::Sprite* GetSprite() const { return m_sprite; }
    engine::Sprite* GetTailSprite() const { return m_tailSprite; }
    engine::ParticleSystemQuad* GetFireParticle() const { return m_fireParticle; }
    float GetMass() const { return m_mass; }

private:
    bool IsSideFireBall() const;
    void AddPictures();
    void BuildBodies();
    void StartSideFlight();
    void ApplyLaunchImpulse();
    void FollowTail();
    void UpdateFireBall();
    void UpdateRingWarning();
    void DestroyBodies();

    float m_speed = 0.0f;
    float m_time = 0.0f;
    bool m_isForceApplied = false;
    float m_height = 0.0f;
    bool m_isFromSide = false;
    bool m_isLastDropToGroundRing = false;
    Fsm<PhysicsDropCube> m_fsm;
    EDropItemType m_type;
    float m_mass = 0.0f;
    engine::Sprite* m_sprite = nullptr;
    engine::Sprite* m_tailSprite = nullptr;
    b2Body* m_tailBody = nullptr;
    b2Joint* m_tailJoint = nullptr;
    engine::ParticleSystemQuad* m_fireParticle = nullptr;
    engine::Vec2 m_peakPos;
    engine::Vec2 m_startPos;
    engine::CachedCustomEvent m_fireBallHitEvent{CustomEvent::SkFireBallHit};
    bool m_isFromLeft = false;
    bool m_isThrowSoundPlayed = false;
    bool m_isBeforeCryPlayed = false;
    float m_glideTime = 0.0f;
    // Entered while the world was stepping: the bodies are built at the first update instead.
    bool m_isBodyBuildPending = false;
};

} // namespace Bramblewick
