#pragma once

#include "GameObject/PhysicsObject/PhysicsObject.h"
#include "utilities/FSM/Fsm.h"

namespace engine {
class Armature;
} // namespace engine

namespace Bramblewick {

/// The companion: walks to and fro along the top between the heroine parts' home x, every walk in 3 s, and
/// turns at each end. The items are thrown from where it is.
class MoonHeron : public PhysicsObject {
public:
    MoonHeron();
    ~MoonHeron() override;

    void onEnter() override;
    void onExit() override;
    /// Runs the state machine only.
    void StateUpdate(float dt) override;

    virtual float getLeftEdge() const;
    virtual void setLeftEdge(float leftEdge);
    virtual float getRightEdge() const;
    virtual void setRightEdge(float rightEdge);
    virtual float getSpeed() const;
    virtual void setSpeed(float speed);

    virtual E_FsmStateResult Idle_State(int __functionName);
    virtual E_FsmStateResult MoveToRight_State(int __functionName);
    virtual E_FsmStateResult MoveToLeft_State(int __functionName);

    Fsm<MoonHeron>* GetFsm() { return &m_fsm; }

    /// Called by the walk's own sequence at its end: turn, then walk the other way.
    void FinishMoveRight();
    void FinishMoveLeft();
    bool IsMoveToRight() const;
    bool IsMoveToLeft() const;

    engine::Armature* getArmature() const { return m_armature; }

private:
    float m_leftEdge = 0.0f;
    float m_rightEdge = 0.0f;
    float m_speed = 0.0f;
    Fsm<MoonHeron> m_fsm;
    engine::Armature* m_armature = nullptr;
    int m_showIndex = 0;
};

} // namespace Bramblewick
