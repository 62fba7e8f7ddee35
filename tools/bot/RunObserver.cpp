#include "bot/RunObserver.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "Scene/SceneMainMenu.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/time/Director.h"

#include <algorithm>

namespace PondlightBot {

using Bramblewick::MainCharacter;
using Bramblewick::SceneMainMenu;
namespace Notification = Bramblewick::Notification;

namespace {
// After the game's own listeners, which are at priority 1.
constexpr int kListenerPriority = 5;
} // namespace

RunObserver::RunObserver()
{
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(
        this, [this](engine::Ref*) { m_startPending = true; }, Notification::GameStart);
    centre->addObserver(
        this, [this](engine::Ref*) { OnRunEnd(); }, Notification::SkEnd);
    centre->addObserver(
        this,
        [this](engine::Ref*) {
            if (m_current && !m_cause)
                m_cause = RunEnd::RingDropped;
        },
        Notification::RingHitGround);
    centre->addObserver(
        this,
        [this](engine::Ref*) {
            if (m_current)
                ++m_current->booksDropped;
        },
        Notification::LoveBookHitGround);
    m_fireBallListener =
        engine::EventListenerCustom::create(Bramblewick::CustomEvent::SkFireBallHit, [this](engine::EventCustom*) {
            if (m_current && !m_cause)
                m_cause = RunEnd::FireBall;
        });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(m_fireBallListener,
                                                                                             kListenerPriority);
}

RunObserver::~RunObserver()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (m_fireBallListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_fireBallListener);
}

std::optional<Phase> RunObserver::RunPhaseOf(SceneMainMenu* scene)
{
    if (!scene)
        return std::nullopt;
    return scene->GetRunPhase();
}

void RunObserver::BeforeFrame(SceneMainMenu* scene)
{
    // A start pressed between frames ("Game_Start" comes from the button's handler).
    if (m_startPending)
        OnGameStart();
    m_phaseBeforeFrame = RunPhaseOf(scene);
    if (m_current && m_phaseBeforeFrame &&
        (m_current->phases.empty() || m_current->phases.back() != *m_phaseBeforeFrame))
        m_current->phases.push_back(*m_phaseBeforeFrame);
}

void RunObserver::AfterFrame(SceneMainMenu* scene, float dt)
{
    m_gameSeconds += dt;
    if (m_startPending)
        OnGameStart();
    const std::optional<Phase> phaseAfter = RunPhaseOf(scene);
    // A phase that runs out switches after its last throw of the same frame: such items are its own.
    CountNewItems(scene, m_phaseBeforeFrame ? m_phaseBeforeFrame : phaseAfter);
    if (m_current && phaseAfter && (m_current->phases.empty() || m_current->phases.back() != *phaseAfter))
        m_current->phases.push_back(*phaseAfter);
}

void RunObserver::CountNewItems(SceneMainMenu* scene, std::optional<Phase> thrownIn)
{
    // The same children as after the last frame: the same items, none new (an address come back in the same place
    // would not count as new in the full look either).
    if (scene) {
        const auto& children = scene->getChildren();
        if (children.size() == m_childrenSeen.size() &&
            std::equal(children.begin(), children.end(), m_childrenSeen.begin()))
            return;
        m_childrenSeen.assign(children.begin(), children.end());
    } else {
        m_childrenSeen.clear();
    }
    std::vector<const void*>& present = m_itemsScratch;
    present.clear();
    if (scene) {
        for (engine::Node* child : scene->getChildren()) {
            Bramblewick::PhysicsDropCube* item = m_items.Cast(child);
            if (!item)
                continue;
            present.push_back(item);
            // An item that left the scene is forgotten at once; its address can only come back a frame later.
            const bool seenBefore = std::find(m_itemsInScene.begin(), m_itemsInScene.end(),
                                              static_cast<const void*>(item)) != m_itemsInScene.end();
            if (!seenBefore && m_current && thrownIn) {
                ++m_current->thrown[static_cast<int>(*thrownIn)][item->GetDropItemType()];
            }
        }
    }
    std::swap(m_itemsInScene, present);
}

void RunObserver::OnGameStart()
{
    m_startPending = false;
    if (m_current)
        return; // a run continued: still the same run
    RunRecord run;
    run.index = ++m_runCount;
    auto* scene = dynamic_cast<SceneMainMenu*>(engine::Director::getInstance()->getRunningScene());
    if (scene)
        run.difficultyOffset = scene->getDifficultyOffset();
    m_flowersAtStart = MainCharacter::Singleton()->getFlowerNum();
    m_runStartSeconds = m_gameSeconds;
    m_cause.reset();
    m_current = run;
}

void RunObserver::OnRunEnd()
{
    // Both parts end their run; the first announcement counts.
    if (!m_current)
        return;
    RunRecord run = *m_current;
    m_current.reset();
    MainCharacter* profile = MainCharacter::Singleton();
    run.score = profile->getScore();
    run.flowers = profile->getFlowerNum() - m_flowersAtStart;
    run.seconds = m_gameSeconds - m_runStartSeconds;
    run.end = m_cause.value_or(RunEnd::Unfinished);
    if (!run.phases.empty())
        run.endPhase = run.phases.back();
    m_finished.push_back(std::move(run));
}

std::vector<RunRecord> RunObserver::TakeFinished()
{
    std::vector<RunRecord> finished = std::move(m_finished);
    m_finished.clear();
    return finished;
}

} // namespace PondlightBot
