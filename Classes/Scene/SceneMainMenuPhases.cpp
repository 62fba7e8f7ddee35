// The run phases of the gameplay scene: timers, throw rhythm, item mixes and the phase graph.
#include "Scene/SceneMainMenu.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/MoonHeron.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "Scene/DifficultyCounters.h"
#include "Scene/RunPhaseRules.h"
#include "VisibleRect.h"
#include "utilities/Random/GameRandom.h"

#include "engine/actions/Actions.h"
#include "engine/events/NotificationCenter.h"
#include "engine/time/Director.h"

#include <cmath>
#include <cstdlib>

namespace Bramblewick {

namespace {
// Height of the heroine's catching point above her base, per unit of her scale.
constexpr float kCatchHeightPerScale = 87.2f;
// Seconds between entering the end state and the call of OnEndWaitTimeFinish.
constexpr float kEndWaitTime = 2.0f;

/// Metres an item thrown from `from` falls before the heroine part catches it.
float DropHeight(const engine::Vec2& from, const SunKite* target, float sunKiteScale)
{
    // The distance is taken in pixels and turned into metres by PTM_RATIO. With from.y 900, the
    // target at y 200 with radius 40 and a scale of 1, the fall is 900 - 200 - 40 - 87.2 = 572.8
    // pixels, divided by PTM_RATIO. The target must not be null.
    return (from.y - target->getPositionY() - target->GetCollisionRadius()) / PTM_RATIO -
           sunKiteScale * kCatchHeightPerScale / PTM_RATIO;
}
} // namespace

int SceneMainMenu::GetRadomItemType(int ringPercent, int heartPercent, int firePercent)
{
    // Each call uses up one percentile, whichever kind comes out, so the number of calls matters
    // to the random sequence.
    return ItemKindAtPercentile({ringPercent, heartPercent, firePercent}, GameRandomPercentile());
}

float SceneMainMenu::Drawn(const DrawnSpan& span, float shift)
{
    // In this order of rounding: (shift + base) + spread × r.
    if (span.spread == 0.0f) {
        // A span without spread takes no random number, so a fixed value leaves the random
        // sequence where it was.
        return shift + span.base;
    }
    // With shift 0.5, base 2, spread 3 and a draw of 0.25 the result is 0.5 + 2 + 0.75 = 3.25.
    return shift + span.base + span.spread * GameRandomUnit();
}

int SceneMainMenu::DrawItem(const ItemDraw& draw)
{
    return GetRadomItemType(draw.ringPercent, draw.heartPercent, draw.firePercent);
}

// ---------------------------------------------------------------------------------------------------------------------
// The run step shared by the five run phases, driven by each phase's rule

SceneMainMenu::StateFsm::State SceneMainMenu::RunPhaseState(RunPhase phase)
{
    // Ties each phase to its state method. GetRunPhase searches through this same mapping, so a
    // new phase needs a case here and an entry in kRunPhases.
    switch (phase) {
    case RunPhase::Easy:
        return &SceneMainMenu::Run_Easy_State;
    case RunPhase::Normal:
        return &SceneMainMenu::Run_Normal_State;
    case RunPhase::HarderThanNormal:
        return &SceneMainMenu::Run_HarderThanNormal_State;
    case RunPhase::Crazy:
        return &SceneMainMenu::Run_Crazy_State;
    case RunPhase::Happy:
        return &SceneMainMenu::Run_Happy_State;
    }
    return nullptr;
}

std::optional<RunPhase> SceneMainMenu::GetRunPhase() const
{
    // Works backwards from the current state by comparing it with the state of each phase. In a
    // state that belongs to none of them, such as Start_State or End_State, the result is empty.
    for (RunPhase phase : kRunPhases) {
        if (m_fsm.IsCurrentState(RunPhaseState(phase))) {
            return phase;
        }
    }
    return std::nullopt;
}

// Answers the state machine for all the run states: the constructor call sets the phase up, the
// update call plays one frame, and the destructor call has nothing to undo. Other calls are
// reported as unhandled.
E_FsmStateResult SceneMainMenu::RunPhaseStep(RunPhase phase, int __functionName, const char* stateName)
{
    const RunPhaseRule& rule = RunPhaseRuleOf(phase);
    if (__functionName == StateFsm::Function_Constructor) {
        EnterRunPhase(phase);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Update) {
        const float dt = FrameTime();
        // The interval is drawn anew on every frame, so the threshold can move while the timer
        // grows. The difficulty offset goes in as the shift and so changes the interval of every
        // phase, also of those that do not set it themselves.
        if (m_throwDirector.CountToThrow(dt, Drawn(rule.interval, m_throwDirector.getDifficultyOffset()),
                                         rule.delaysFirstThrow)) {
            ThrowFor(phase);
        }
        // Counted after the throw, so the last frame of a phase can still throw an item.
        const bool phaseOver = m_throwDirector.CountDownPhase(dt);
        // A branching phase draws its percentile on every frame, not only on its last one: every draw moves the
        // game's one random sequence, so drawing it only when needed would change all the throws after it.
        const int branch = rule.nextOnOddPercentile ? GameRandomPercentile() : 0;
        if (phaseOver) {
            StateFsm::AssertSwitchFromUpdate(__functionName, stateName);
            // Without a second successor the branch is 0, which is even, so the empty optional is
            // not read. With one, a percentile of 37 takes it and 38 takes the ordinary next
            // phase.
            const RunPhase next = branch % 2 == 1 ? *rule.nextOnOddPercentile : rule.next;
            m_fsm.SwitchState(RunPhaseState(next));
            // The frame that switches returns before RunStep, so this call moves neither physics
            // nor objects.
            return FSM_RESULT_SWITCHED;
        }
        RunStep(dt);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Destructor) {
        return FSM_RESULT_HANDLED;
    }
    return FSM_RESULT_UNHANDLED;
}

void SceneMainMenu::EnterRunPhase(RunPhase phase)
{
    const RunPhaseRule& rule = RunPhaseRuleOf(phase);
    // The length of the phase is drawn once, on entry, and without the difficulty offset that
    // shifts the throw interval.
    m_throwDirector.EnterPhase(Drawn(rule.duration));
    if (rule.setsDifficultyOffset) {
        // The new offset is worked out from the previous one, so it has to be read before it is
        // overwritten. A phase that does not set an offset goes on with the one it finds.
        const float previous = m_throwDirector.getDifficultyOffset();
        m_throwDirector.setDifficultyOffset(DifficultyCounters::Of(*MainCharacter::Singleton()).Offset(previous));
    }
    if (rule.delaysFirstThrow) {
        m_throwDirector.ArmFirstThrowDelay();
    }
    // ThrowFor counts fireballs only in phases with this flag, so the count is reset on entry.
    if (rule.capsFireStreak) {
        m_throwDirector.ResetFireStreak();
    }
    if (rule.enterSound) {
        PlayEffect(rule.enterSound);
    }
}

// Throws one item or a pair by the phase's rule. The order of the random draws is part of the
// behaviour: moving a draw changes the items that come after it.
void SceneMainMenu::ThrowFor(RunPhase phase)
{
    const RunPhaseRule& rule = RunPhaseRuleOf(phase);
    const int side = GameRandomPercentile();
    // An even percentile gives a single throw whose side follows the companion's movement; an odd
    // one falls through to the pair.
    if (rule.singleOnEvenSide && side % 2 == 0) {
        CreatePhysicsCube(MOVE_BY_COMPANION, DrawItem(*rule.singleOnEvenSide), rule.fromSide);
        return;
    }
    // A pair goes to the part the side percentile names first, then to the other; in a phase with single throws
    // the pair comes on odd percentiles only and goes to the right part first.
    const auto bySide = static_cast<EMoveDirectionStrategy>(side & 1);
    // The casts rely on the two part strategies having the values 0 and 1. A side percentile of 37
    // gives 1 for the first item and 1 - 1 = 0 for the second.
    const auto toFirst = rule.singleOnEvenSide ? MOVE_TO_RIGHT_PART : bySide;
    const auto toSecond = rule.singleOnEvenSide ? MOVE_TO_LEFT_PART : static_cast<EMoveDirectionStrategy>(1 - bySide);
    int first = DrawItem(rule.pair);
    if (rule.capsFireStreak) {
        // Only the first item of a pair goes through the cap. It is capped before the second is
        // chosen, so the second is matched to the kind that the cap let through.
        first = m_throwDirector.CapFireStreak(first);
    }
    if (rule.secondThrow == SecondThrow::Always) {
        CreatePhysicsCube(toFirst, first, rule.fromSide);
        // The first item is already thrown when this one is drawn. A pending love book may have
        // taken its place inside CreatePhysicsCube, but the second is still matched to the kind
        // drawn here.
        CreatePhysicsCube(toSecond, DrawSecondItem(phase, first, side), rule.fromSide);
        return;
    }
    // A second item that may stay out is drawn before the first is thrown, and its chance after.
    const int second = DrawSecondItem(phase, first, side);
    CreatePhysicsCube(toFirst, first, rule.fromSide);
    if (SecondItemComes(rule.secondThrow, GameRandomPercentile())) {
        CreatePhysicsCube(toSecond, second, rule.fromSide);
    }
}

int SceneMainMenu::DrawSecondItem(RunPhase phase, int first, int sidePercentile)
{
    const RunPhaseRule& rule = RunPhaseRuleOf(phase);
    // The candidate from the pair's mix is drawn even if the fix-up replaces it. A further draw
    // from the redraw mix follows only when the fix-up returns nothing, so a second item costs one
    // or two percentiles.
    const std::optional<int> fixed = FixedSecondItem(rule.fixUp, first, DrawItem(rule.pair), sidePercentile);
    return fixed ? *fixed : DrawItem(rule.fixUp.redraw);
}

void SceneMainMenu::RunStep(float dt)
{
    // Physics moves first, so the game objects update against this frame's positions.
    PhysicsLogic::Singleton()->Update(dt);
    GameObjectManager::Singleton()->Update(dt);
}

float SceneMainMenu::FrameTime()
{
    return engine::Director::getInstance()->getDeltaTime();
}

// ---------------------------------------------------------------------------------------------------------------------
// States

E_FsmStateResult SceneMainMenu::Start_State(int __functionName)
{
    if (__functionName == StateFsm::Function_Constructor) {
        MainCharacter* profile = MainCharacter::Singleton();
        if (!profile->getIsDisableBgMusic()) {
            PlayBackgroundMusic(profile->getSceneIndex() != 0 ? "NightLoveSceneBg.mp3" : "bg.mp3");
        }
        // The right part stays out of sight while the title is up; the destructor step below
        // brings it back.
        if (m_rightSunKite) {
            m_rightSunKite->setVisible(false);
        }
        runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                           engine::CallFunc::create([this] { AddTitle(); }), nullptr));
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Update) {
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Destructor) {
        if (m_rightSunKite) {
            // The action runs on the part itself and its callback uses only the node it is given,
            // so it does not depend on which state the scene is in half a second later.
            m_rightSunKite->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.5f),
                engine::CallFuncN::create([](engine::Node* part) { part->setVisible(true); }), nullptr));
        }
        return FSM_RESULT_HANDLED;
    }
    return FSM_RESULT_UNHANDLED;
}

E_FsmStateResult SceneMainMenu::Run_Easy_State(int __functionName)
{
    return RunPhaseStep(RunPhase::Easy, __functionName, __func__);
}

E_FsmStateResult SceneMainMenu::Run_Normal_State(int __functionName)
{
    return RunPhaseStep(RunPhase::Normal, __functionName, __func__);
}

E_FsmStateResult SceneMainMenu::Run_Crazy_State(int __functionName)
{
    return RunPhaseStep(RunPhase::Crazy, __functionName, __func__);
}

E_FsmStateResult SceneMainMenu::Run_Happy_State(int __functionName)
{
    return RunPhaseStep(RunPhase::Happy, __functionName, __func__);
}

E_FsmStateResult SceneMainMenu::Run_HarderThanNormal_State(int __functionName)
{
    return RunPhaseStep(RunPhase::HarderThanNormal, __functionName, __func__);
}

// Lets the scene settle after a run: items in the air are removed on entry, then objects go on
// updating without a physics step until the state is left.
E_FsmStateResult SceneMainMenu::End_State(int __functionName)
{
    if (__functionName == StateFsm::Function_Constructor) {
        if (m_pauseButton) {
            m_pauseButton->setVisible(false);
        }
        runAction(engine::Sequence::create(engine::DelayTime::create(kEndWaitTime),
                                           engine::CallFunc::create([this] { OnEndWaitTimeFinish(); }), nullptr));
        // What is still in the air lands with the run.
        for (int kind : KillDropItems(false)) {
            // An item of this kind that was still falling is reported as if it had reached the
            // ground, once for each such item.
            if (DropItemKindOf(static_cast<EDropItemType>(kind)).onLanding == LandingRule::CostsLovePoints) {
                engine::NotificationCenter::getInstance()->postNotification(Notification::LoveBookHitGround);
            }
        }
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Update) {
        // The returned kinds are not used here, so the love book notification is posted only on
        // entry.
        KillDropItems(false);
        GameObjectManager::Singleton()->Update(FrameTime());
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Destructor) {
        // This time the rings spared so far go as well, so no drop item is left out when the state
        // ends.
        KillDropItems(true);
        return FSM_RESULT_HANDLED;
    }
    return FSM_RESULT_UNHANDLED;
}

// Kills the drop items and returns their kinds, so that the caller can decide what each loss
// means. Rings flagged as the last drop to the ground are spared unless the argument is true.
std::vector<int> SceneMainMenu::KillDropItems(bool includeGroundedRings)
{
    GameObjectManager::GameObjectList items;
    GameObjectManager::Singleton()->GetGameObjectList(GAMEOBJECT_TYPE_DROP_ITEM, items);
    std::vector<int> killed;
    for (GameObject* object : items) {
        // The cast is unchecked and relies on objects listed under this type being
        // PhysicsDropCube.
        auto* item = static_cast<PhysicsDropCube*>(object);
        if (includeGroundedRings || !item->getIsLastDropToGroundRing()) {
            item->SwitchToDead();
            // The item is still read after SwitchToDead, so that call must leave the object alive.
            killed.push_back(item->GetDetailTypeIndex());
        }
    }
    return killed;
}

// ---------------------------------------------------------------------------------------------------------------------
// Throwing

void SceneMainMenu::CreatePhysicsCube(EMoveDirectionStrategy strategy, int itemType, bool allowFromSide)
{
    // Done once before the loop, so a pending love book replaces the requested kind for all
    // companions of this throw.
    itemType = m_throwDirector.TakeItemKind(itemType);
    GameObjectManager::GameObjectList companions;
    GameObjectManager::Singleton()->GetGameObjectList(GAMEOBJECT_TYPE_COMPANION, companions);
    MainCharacter* profile = MainCharacter::Singleton();
    for (GameObject* object : companions) {
        auto* companion = static_cast<MoonHeron*>(object);
        auto* item = new PhysicsDropCube(static_cast<EDropItemType>(itemType));

        SunKite* target = nullptr;
        float homeX = 0.0f;
        // Under MOVE_BY_COMPANION a companion moving left throws to the right part and one moving
        // right throws to the left part. If it moves neither way the target stays null, and the
        // blocks below that need one are skipped.
        if (strategy == MOVE_TO_RIGHT_PART || (strategy == MOVE_BY_COMPANION && companion->IsMoveToLeft())) {
            target = m_rightSunKite;
            homeX = profile->getRightSkPos().x;
        } else if (strategy == MOVE_TO_LEFT_PART || (strategy == MOVE_BY_COMPANION && companion->IsMoveToRight())) {
            target = m_leftSunKite;
            homeX = profile->getLeftSkPos().x;
        }
        const bool towardsRight = target == m_rightSunKite;

        const engine::Vec2 from = companion->getPosition();
        if (itemType == DROP_ITEM_TYPE_FIREBALL && allowFromSide) {
            if (target) {
                // Only the companion's height matters to a fireball from the side; its horizontal
                // position is not used.
                const float h = DropHeight(from, target, profile->getSkScale());
                item->setIsFromSide(true);
                // Gravity points down and has a negative y, so the sign is turned to get a
                // positive g for the root.
                const double g = -PhysicsLogic::Singleton()->GetB2World()->GetGravity().y;
                // The time is that of a free fall plus a tenth: with h = 5 and g = 10 the fall
                // takes 1 second and the fireball gets 1.1.
                item->setTime(static_cast<float>(std::sqrt(2.0 * h / g) * 1.1));
                item->setHeight(h * PTM_RATIO);
                // This is a quarter of the visible width. On a width of 640 it is 160, so the
                // fireball starts 160 pixels outside the bottom corner on its target's side.
                const float w = (VisibleRect::center().x - VisibleRect::left().x) * 0.5f;
                if (towardsRight) {
                    item->setPosition(VisibleRect::rightBottom() + engine::Vec2(w, 0.0f));
                } else {
                    item->setPosition(VisibleRect::leftBottom() - engine::Vec2(w, 0.0f));
                }
            }
        } else {
            if (target) {
                const float h = DropHeight(from, target, profile->getSkScale());
                item->setPosition(engine::Vec2(from.x, from.y - companion->GetCollisionRadius()));
                const double g = -PhysicsLogic::Singleton()->GetB2World()->GetGravity().y;
                const float t = static_cast<float>(std::sqrt(2.0 * h / g));
                // Sideways speed in metres per second that covers the distance to the part's home
                // position in exactly the time of the fall. A home 160 pixels to the right and a
                // fall of 1 second give 160 / PTM_RATIO; a home to the left gives a negative
                // speed.
                item->setSpeed((homeX - from.x) / (t * PTM_RATIO));
                item->setTime(t);
            }
            PlayEffect(DropItemKindOf(static_cast<EDropItemType>(itemType)).throwSound);
        }
        addChild(item);
    }
}

} // namespace Bramblewick
