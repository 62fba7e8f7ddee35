#pragma once

#include "GameObject/PhysicsObject/PhysicsObject.h"
#include "engine/core/RefPtr.h"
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
class SunKite : public PhysicsObject {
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
    engine::Armature* getIdleArmature() const { return m_idleArmature; }
    engine::Armature* getActiveArmature() const { return m_activeArmature; }
    engine::Armature* getCryArmature() const { return m_cryArmature; }

private:
    // Layout of a part, in points unless said.
    static constexpr float kWideScale = 0.6f;
    static constexpr float kNormalScale = 0.8f;
    static constexpr float kFrameWidth = 300.0f;
    static constexpr float kFrameHeight = 436.0f;
    static constexpr float kRadiusFactor = 0.8f;    ///< collision radius = scale x frame height x this
    static constexpr float kBoxHalfWidth = 225.0f;  ///< the catch zone is 450 points wide
    static constexpr float kBoxHalfHeight = 52.32f; ///< times the scale
    static constexpr float kHappyBodyRise = 327.0f; ///< catch zone height above the feet while happy
    static constexpr float kAwayY = -50.0f;         ///< metres: far below the world, where nothing is caught
    // Home and withdrawal points, as factors of the visible centre's x.
    static constexpr float kLeftHomeFactor = 0.4f;
    static constexpr float kRightHomeFactor = 1.6f;
    static constexpr float kWithdrawFactorOfLeft = 1.5f;
    static constexpr float kWithdrawFactorOfRight = 0.5f;
    static constexpr float kSlideTime = 0.1f;
    static constexpr float kShowFadeTime = 0.3f;
    static constexpr float kMoveSoundDistance = 100.0f;
    static constexpr float kHappyDuration = 1.0f;
    // Effects drawn over the part.
    static constexpr float kEffectFrameDelay = 0.1f;
    static constexpr float kEffectOffsetFactor = -0.25f; ///< times the picture's width
    static constexpr int kExplosionFrameCount = 6;
    static constexpr float kExplosionFrameWidth = 300.0f;
    static constexpr float kExplosionFrameHeight = 400.0f;
    static constexpr float kExplosionScale = 1.5f;
    static constexpr float kBurntPause = 0.6f;

    void CreateBody();
    void AddListeners();
    void RemoveListeners();
    void ReleaseFrames();
    bool IsHeld() const;
    /// The other part's is-show flag (false while it does not exist).
    bool IsOtherShowing() const;
    /// The user data names this part and it is not ending.
    bool IsNamedAndNotEnding(engine::EventCustom* event);
    /// Moves the catch zone (angle 0) at this part's x; safe from inside the physics step.
    void MoveBodyTo(float yMetres);
    void SendBodyAway();
    void PutBodyAtHead();
    void PutBodyHappy();
    /// The point factor x the visible centre's x, on the part's y, in the part's own node space.
    engine::Vec2 PictureTarget(float factor) const;
    void SlideTo(float factor);
    void ShowArmature(engine::Armature*& armature, const char* prefix);
    static void HideArmature(engine::Armature* armature);
    void RemoveArmature(engine::Armature*& armature, const char* descriptionFormat);
    void StartExplosion();
    void StartSparkle();
    void LogStateEntry(const char* stateName) const;

    bool m_isLeft = false;
    bool m_isShow = false;
    Fsm<SunKite> m_fsm;
    engine::Sprite* m_picture = nullptr;
    engine::RefPtr<engine::SpriteFrame> m_activeFrame;
    engine::RefPtr<engine::SpriteFrame> m_cryFrame;
    engine::RefPtr<engine::SpriteFrame> m_happyFrame;
    engine::RefPtr<engine::SpriteFrame> m_idleFrame;
    engine::RefPtr<engine::SpriteFrame> m_afterExplodeFrame;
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
