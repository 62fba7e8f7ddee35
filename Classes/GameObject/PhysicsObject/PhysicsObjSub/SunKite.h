#pragma once

#include "GameObject/PhysicsObject/PhysicsObject.h"
#include "utilities/FSM/Fsm.h"

namespace engine {
class Ref;
class Node;
class Sprite;
class SpriteFrame;
class EventCustom;
class EventListenerCustom;
class Armature;
} // namespace engine

namespace Bramblewick {

/// One half of the heroine (left or right part). It pops up while its side is held and catches with a static
/// box, its catch zone, which stands at its head only in Active and Happy and far below the world otherwise.
class SunKite : public PhysicsObject
{
public:
    SunKite();
    ~SunKite() override;

    void onEnter() override;
    void onExit() override;
    /// Runs the state machine only; the static body is never copied to the node.
    void StateUpdate(float dt) override;

    virtual bool getIsLeft() const;
    virtual void setIsLeft(bool isLeft);
    virtual bool getIsShow() const;
    virtual void setIsShow(bool isShow);

    virtual E_FsmStateResult Hide_State(int __functionName);
    virtual E_FsmStateResult Show_State(int __functionName);
    virtual E_FsmStateResult Idle_State(int __functionName);
    virtual E_FsmStateResult Active_State(int __functionName);
    virtual E_FsmStateResult Cry_State(int __functionName);
    virtual E_FsmStateResult Explode_State(int __functionName);
    virtual E_FsmStateResult Happy_State(int __functionName);
    virtual E_FsmStateResult End_State(int __functionName);
    virtual E_FsmStateResult EndCombine_State(int __functionName);

    Fsm<SunKite>* GetFsm() { return &m_fsm; }

    /// A ring touched this part's body: score, best score, one love point.
    void onRingHit();
    /// "SK_HeartHit": only the part named in the user data reacts.
    void OnHeartHitSk(engine::EventCustom* event);
    /// "SK_FireBallHit": only the part named in the user data reacts.
    void OnFireBallHitSk(engine::EventCustom* event);
    /// "Ring_HitGround": a part in view starts crying.
    void OnRingHitGround(engine::Ref* sender);
    /// "Game_Start": the left part shows itself, the right part hides.
    void OnGameStart(engine::Ref* sender);
    /// "SK_End": a part that is not ending withdraws.
    void OnSunKiteEnd(engine::Ref* sender);

    /// End of the explosion: the burnt part replaces it.
    void ExplodeAniFinish();
    /// End of the heart sparkle: the sparkle leaves.
    void onRingEffectFinish(engine::Node* node);

    float getHappyTime() const { return m_happyTime; }
    bool getIsExploding() const { return m_isExploding; }
    engine::Sprite* getPicture() const { return m_picture; }

private:
    bool IsHeld() const;
    /// The other part's is-show flag (false while it does not exist).
    bool IsOtherShowing() const;
    /// Moves the catch zone; safe from inside the physics step.
    void MoveBodyTo(float xMetres, float yMetres);
    void SendBodyAway();
    void SlideTo(float factor);
    void ShowArmature(engine::Armature*& armature, const char* prefix);
    static void SetArmatureVisible(engine::Armature* armature, bool visible);
    void PlayEffect(const char* file) const;
    void LogStateEntry(const char* stateName) const;
    void ReleaseFrames();
    void RemoveArmature(engine::Armature*& armature, const char* prefix);

    bool m_isLeft = false;
    bool m_isShow = false;
    Fsm<SunKite> m_fsm;
    engine::Sprite* m_picture = nullptr;
    engine::SpriteFrame* m_activeFrame = nullptr;
    engine::SpriteFrame* m_cryFrame = nullptr;
    engine::SpriteFrame* m_happyFrame = nullptr;
    engine::SpriteFrame* m_idleFrame = nullptr;
    engine::SpriteFrame* m_afterExplodeFrame = nullptr;
    engine::EventListenerCustom* m_fireBallHitListener = nullptr;
    engine::EventListenerCustom* m_heartHitListener = nullptr;
    float m_happyTime = 0.0f;
    engine::Armature* m_idleArmature = nullptr;
    engine::Armature* m_activeArmature = nullptr;
    engine::Armature* m_cryArmature = nullptr;
    bool m_isExploding = false;
    int m_showIndex = 0;
};

} // namespace Bramblewick
