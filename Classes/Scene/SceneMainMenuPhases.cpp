// The run phases of the gameplay scene: timers, throw rhythm, item mixes and the phase graph.
#include "Scene/SceneMainMenu.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/MoonHeron.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "Scene/GameEvents.h"
#include "VisibleRect.h"
#include "utilities/Random/GameRandom.h"

#include "engine/actions/Actions.h"
#include "engine/time/Director.h"
#include "engine/events/NotificationCenter.h"

#include <cmath>
#include <cstdlib>

namespace Bramblewick {

namespace {
constexpr int kRing = DROP_ITEM_TYPE_RING;
constexpr int kHeart = DROP_ITEM_TYPE_HEART;
constexpr int kFireBall = DROP_ITEM_TYPE_FIREBALL;
constexpr int kLoveBook = DROP_ITEM_TYPE_LOVEBOOK;

// Height of the heroine's catching point above her base, per unit of her scale.
constexpr float kCatchHeightPerScale = 87.2f;
constexpr float kFirstNormalThrowDelay = 0.6f;
constexpr float kEndWaitTime = 2.0f;

/// Metres an item thrown from `from` falls before the heroine part catches it.
float DropHeight(const engine::Vec2& from, const SunKite* target, float sunKiteScale) {
    return (from.y - target->getPositionY() - target->GetCollisionRadius()) / PTM_RATIO -
           sunKiteScale * kCatchHeightPerScale / PTM_RATIO;
}
} // namespace

float SceneMainMenu::RandomUnit() {
    // GameRand() / 2^31 in double precision lies in [0, 1); rounding it to float may reach 1.0f, which the
    // callers' "less than one" contract does not allow, so keep it just below.
    const double unit = static_cast<double>(GameRand()) / 2147483648.0;
    const float value = static_cast<float>(unit);
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

int SceneMainMenu::RandomPercentile() {
    return static_cast<int>(100.0 * RandomUnit());
}

int SceneMainMenu::GetRadomItemType(int ringPercent, int heartPercent, int /*firePercent*/) {
    const int p = RandomPercentile();
    if (p < ringPercent) {
        return kRing;
    }
    if (p <= ringPercent + heartPercent) {
        return kHeart;
    }
    return kFireBall;
}

// ---------------------------------------------------------------------------------------------------------------------
// Shared run step

void SceneMainMenu::EnterRunPhase(float duration) {
    m_spawnTimer = 0.0f;
    m_phaseTimer = duration;
}

void SceneMainMenu::RunStep(float dt) {
    PhysicsLogic::Singleton()->Update(dt);
    GameObjectManager::Singleton()->Update(dt);
}

float SceneMainMenu::FrameTime() {
    return engine::Director::getInstance()->getDeltaTime();
}

// ---------------------------------------------------------------------------------------------------------------------
// States

E_FsmStateResult SceneMainMenu::Start_State(int __functionName) {
    if (__functionName == StateFsm::Function_Constructor) {
        MainCharacter* profile = MainCharacter::Singleton();
        if (!profile->getIsDisableBgMusic()) {
            PlayBackgroundMusic(profile->getSceneIndex() != 0 ? "NightLoveSceneBg.mp3" : "bg.mp3");
        }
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
            m_rightSunKite->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.5f),
                engine::CallFuncN::create([](engine::Node* part) { part->setVisible(true); }), nullptr));
        }
        return FSM_RESULT_HANDLED;
    }
    return FSM_RESULT_UNHANDLED;
}

E_FsmStateResult SceneMainMenu::Run_Easy_State(int __functionName) {
    if (__functionName == StateFsm::Function_Constructor) {
        EnterRunPhase(6.0f + 3.0f * RandomUnit());
        MainCharacter* profile = MainCharacter::Singleton();
        if (profile->getReduceDifficultyCount() > 1) {
            m_difficultyOffset = 0.5f;
        } else if (profile->getIncreaseDifficultyCount() > 1) {
            m_difficultyOffset = 0.0f;
        }
        if (profile->getIncreaseHardDifficultyCount() > 1) {
            m_difficultyOffset = -0.5f;
        }
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Update) {
        const float dt = FrameTime();
        m_spawnInterval = m_difficultyOffset + 6.0f + 2.0f * RandomUnit();
        m_spawnTimer += dt;
        if (m_spawnTimer > m_spawnInterval * 0.1f) {
            m_spawnTimer = 0.0f;
            const int s = RandomPercentile();
            const int t1 = GetRadomItemType(68, 2, 30);
            int t2 = GetRadomItemType(68, 2, 30);
            if (t1 == kFireBall && t2 == kFireBall) {
                t2 = kRing;
            }
            CreatePhysicsCube(static_cast<EMoveDirectionStrategy>(s & 1), t1, true);
            if (RandomPercentile() % 2 == 1) {
                CreatePhysicsCube(static_cast<EMoveDirectionStrategy>(1 - (s & 1)), t2, true);
            }
        }
        m_phaseTimer -= dt;
        if (m_phaseTimer < 0.0f) {
            FSM_ASSERT_SWITCH_FROM_UPDATE(SceneMainMenu, __functionName);
            m_fsm.SwitchState(&SceneMainMenu::Run_Normal_State);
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

E_FsmStateResult SceneMainMenu::Run_Normal_State(int __functionName) {
    if (__functionName == StateFsm::Function_Constructor) {
        EnterRunPhase(6.0f + 2.0f * RandomUnit());
        m_firstSpawnPending = true;
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Update) {
        const float dt = FrameTime();
        m_spawnInterval = m_difficultyOffset + 4.0f + RandomUnit();
        m_spawnTimer += dt;
        const float threshold = m_firstSpawnPending ? kFirstNormalThrowDelay : m_spawnInterval * 0.1f;
        if (m_spawnTimer > threshold) {
            m_firstSpawnPending = false;
            m_spawnTimer = 0.0f;
            const int s = RandomPercentile();
            const int t1 = GetRadomItemType(20, 3, 70);
            CreatePhysicsCube(static_cast<EMoveDirectionStrategy>(s & 1), t1, false);
            int t2 = GetRadomItemType(20, 3, 70);
            if (t2 == kFireBall && t1 == kFireBall) {
                t2 = GetRadomItemType(90, 10, 0);
            } else if (t2 == t1) {
                t2 = (s % 2 == 0) ? kFireBall : kRing;
            }
            CreatePhysicsCube(static_cast<EMoveDirectionStrategy>(1 - (s & 1)), t2, false);
        }
        m_phaseTimer -= dt;
        if (m_phaseTimer < 0.0f) {
            FSM_ASSERT_SWITCH_FROM_UPDATE(SceneMainMenu, __functionName);
            m_fsm.SwitchState(&SceneMainMenu::Run_HarderThanNormal_State);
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

E_FsmStateResult SceneMainMenu::Run_Crazy_State(int __functionName) {
    if (__functionName == StateFsm::Function_Constructor) {
        EnterRunPhase(8.0f + 3.0f * RandomUnit());
        m_consecutiveFireCount = 0;
        PlayEffect("comeon.mp3");
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Update) {
        const float dt = FrameTime();
        m_spawnTimer += dt;
        m_spawnInterval = m_difficultyOffset + 5.0f + RandomUnit();
        if (m_spawnTimer > m_spawnInterval * 0.1f) {
            m_spawnTimer = 0.0f;
            const int s = RandomPercentile();
            int t1 = GetRadomItemType(30, 3, 60);
            m_consecutiveFireCount = (t1 == kFireBall) ? m_consecutiveFireCount + 1 : 0;
            if (m_consecutiveFireCount > 2) {
                m_consecutiveFireCount = 0;
                t1 = kRing;
            }
            CreatePhysicsCube(static_cast<EMoveDirectionStrategy>(s & 1), t1, true);
            int t2 = GetRadomItemType(30, 3, 60);
            if (t2 == kFireBall && t1 == kFireBall) {
                t2 = GetRadomItemType(95, 5, 0);
            } else if (t2 == t1) {
                t2 = kFireBall;
            }
            CreatePhysicsCube(static_cast<EMoveDirectionStrategy>(1 - (s & 1)), t2, true);
        }
        m_phaseTimer -= dt;
        if (m_phaseTimer < 0.0f) {
            FSM_ASSERT_SWITCH_FROM_UPDATE(SceneMainMenu, __functionName);
            m_fsm.SwitchState(&SceneMainMenu::Run_Happy_State);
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

E_FsmStateResult SceneMainMenu::Run_Happy_State(int __functionName) {
    if (__functionName == StateFsm::Function_Constructor) {
        EnterRunPhase(5.0f);
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Update) {
        const float dt = FrameTime();
        m_spawnInterval = m_difficultyOffset + 4.0f + RandomUnit();
        m_spawnTimer += dt;
        if (m_spawnTimer > m_spawnInterval * 0.1f) {
            m_spawnTimer = 0.0f;
            const int s = RandomPercentile();
            if (s % 2 == 0) {
                CreatePhysicsCube(MOVE_BY_COMPANION, GetRadomItemType(40, 10, 40), false);
            } else {
                const int t1 = GetRadomItemType(60, 30, 10);
                CreatePhysicsCube(MOVE_TO_RIGHT_PART, t1, false);
                int t2 = GetRadomItemType(60, 30, 10);
                if (t2 == kFireBall && t1 == kFireBall) {
                    t2 = GetRadomItemType(70, 30, 0);
                } else if (t2 == t1) {
                    t2 = kFireBall;
                }
                CreatePhysicsCube(MOVE_TO_LEFT_PART, t2, false);
            }
        }
        m_phaseTimer -= dt;
        if (m_phaseTimer < 0.0f) {
            FSM_ASSERT_SWITCH_FROM_UPDATE(SceneMainMenu, __functionName);
            m_fsm.SwitchState(&SceneMainMenu::Run_Normal_State);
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

E_FsmStateResult SceneMainMenu::Run_HarderThanNormal_State(int __functionName) {
    if (__functionName == StateFsm::Function_Constructor) {
        EnterRunPhase(9.0f + 3.0f * RandomUnit());
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Update) {
        const float dt = FrameTime();
        m_spawnInterval = m_difficultyOffset + 6.0f + RandomUnit();
        m_spawnTimer += dt;
        if (m_spawnTimer > m_spawnInterval * 0.1f) {
            m_spawnTimer = 0.0f;
            const int s = RandomPercentile();
            const int t1 = GetRadomItemType(30, 2, 68);
            int t2 = GetRadomItemType(30, 2, 68);
            if (t1 == kFireBall && t2 == kFireBall) {
                t2 = kRing;
            }
            CreatePhysicsCube(static_cast<EMoveDirectionStrategy>(s & 1), t1, true);
            if (RandomPercentile() % 3 != 0) {
                CreatePhysicsCube(static_cast<EMoveDirectionStrategy>(1 - (s & 1)), t2, true);
            }
        }
        m_phaseTimer -= dt;
        const int branch = RandomPercentile();
        if (m_phaseTimer < 0.0f) {
            FSM_ASSERT_SWITCH_FROM_UPDATE(SceneMainMenu, __functionName);
            if (branch % 2 == 0) {
                m_fsm.SwitchState(&SceneMainMenu::Run_Crazy_State);
            } else {
                m_fsm.SwitchState(&SceneMainMenu::Run_Normal_State);
            }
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

E_FsmStateResult SceneMainMenu::End_State(int __functionName) {
    if (__functionName == StateFsm::Function_Constructor) {
        if (m_pauseButton) {
            m_pauseButton->setVisible(false);
        }
        runAction(engine::Sequence::create(engine::DelayTime::create(kEndWaitTime),
                                           engine::CallFunc::create([this] { OnEndWaitTimeFinish(); }), nullptr));
        for (int kind : KillDropItems(false)) {
            if (kind == kLoveBook) {
                engine::NotificationCenter::getInstance()->postNotification(Notification::LoveBookHitGround);
            }
        }
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Update) {
        KillDropItems(false);
        GameObjectManager::Singleton()->Update(FrameTime());
        return FSM_RESULT_HANDLED;
    }
    if (__functionName == StateFsm::Function_Destructor) {
        KillDropItems(true);
        return FSM_RESULT_HANDLED;
    }
    return FSM_RESULT_UNHANDLED;
}

std::vector<int> SceneMainMenu::KillDropItems(bool includeGroundedRings) {
    GameObjectManager::GameObjectList items;
    GameObjectManager::Singleton()->GetGameObjectList(GAMEOBJECT_TYPE_DROP_ITEM, items);
    std::vector<int> killed;
    for (GameObject* object : items) {
        auto* item = static_cast<PhysicsDropCube*>(object);
        if (includeGroundedRings || !item->getIsLastDropToGroundRing()) {
            item->SwitchToDead();
            killed.push_back(item->GetDetailTypeIndex());
        }
    }
    return killed;
}

// ---------------------------------------------------------------------------------------------------------------------
// Throwing

void SceneMainMenu::CreatePhysicsCube(EMoveDirectionStrategy strategy, int itemType, bool allowFromSide) {
    if (m_loveBookPending) {
        m_loveBookPending = 0;
        itemType = kLoveBook;
    }
    GameObjectManager::GameObjectList companions;
    GameObjectManager::Singleton()->GetGameObjectList(GAMEOBJECT_TYPE_COMPANION, companions);
    MainCharacter* profile = MainCharacter::Singleton();
    for (GameObject* object : companions) {
        auto* companion = static_cast<MoonHeron*>(object);
        auto* item = new PhysicsDropCube(static_cast<EDropItemType>(itemType));

        SunKite* target = nullptr;
        float homeX = 0.0f;
        if (strategy == MOVE_TO_RIGHT_PART || (strategy == MOVE_BY_COMPANION && companion->IsMoveToLeft())) {
            target = m_rightSunKite;
            homeX = profile->getRightSkPos().x;
        } else if (strategy == MOVE_TO_LEFT_PART || (strategy == MOVE_BY_COMPANION && companion->IsMoveToRight())) {
            target = m_leftSunKite;
            homeX = profile->getLeftSkPos().x;
        }
        const bool towardsRight = target == m_rightSunKite;

        const engine::Vec2 from = companion->getPosition();
        if (itemType == kFireBall && allowFromSide) {
            if (target) {
                const float h = DropHeight(from, target, profile->getSkScale());
                item->setIsFromSide(true);
                const double g = -PhysicsLogic::Singleton()->GetB2World()->GetGravity().y;
                item->setTime(static_cast<float>(std::sqrt(2.0 * h / g) * 1.1));
                item->setHeight(h * PTM_RATIO);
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
                const float t = static_cast<float>(std::sqrt(2.0 * h / 15.0));
                item->setSpeed((homeX - from.x) / (t * PTM_RATIO));
                item->setTime(t);
            }
            PlayEffect(itemType == kFireBall ? "throw_fireball.mp3" : "throw_normal.mp3");
        }
        addChild(item);
    }
}

} // namespace Bramblewick
