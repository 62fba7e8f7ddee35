#pragma once

// A running gameplay-like stage for physics, item and actor tests: a 720 x 1280 screen, the profile with the
// heroine's home points, the registry and the real Box2D world, a scene whose per-frame update steps the world
// and then the registry (the order of a run phase), an injected clock and the recording audio back-end. Frames
// are driven with injected times.

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "VisibleRect.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PondlightTest {

/// Steps the world, then the registry, once per frame while it runs.
class PhysicsStepNode : public engine::Node {
public:
    static PhysicsStepNode* create()
    {
        auto* node = new PhysicsStepNode();
        node->init();
        node->autorelease();
        return node;
    }
    void onEnter() override
    {
        engine::Node::onEnter();
        scheduleUpdate();
    }
    void onExit() override
    {
        unscheduleUpdate();
        engine::Node::onExit();
    }
    void update(float dt) override
    {
        if (stepPhysics && Bramblewick::PhysicsLogic::IsSingletonCreated()) {
            Bramblewick::PhysicsLogic::Singleton()->Update(dt);
        }
        if (Bramblewick::GameObjectManager::IsSingletonCreated()) {
            Bramblewick::GameObjectManager::Singleton()->Update(dt);
        }
    }
    bool stepPhysics = true;
};

/// Counts the posts of one notification while it lives.
class NotificationCounter {
public:
    explicit NotificationCounter(std::string name) : m_name(std::move(name))
    {
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref*) { ++m_count; }, m_name);
    }
    ~NotificationCounter() { engine::NotificationCenter::getInstance()->removeObserver(this, m_name); }
    NotificationCounter(const NotificationCounter&) = delete;
    NotificationCounter& operator=(const NotificationCounter&) = delete;
    int count() const { return m_count; }

private:
    std::string m_name;
    int m_count = 0;
};

/// Records the user data of every dispatch of one custom event while it lives.
class CustomEventRecorder {
public:
    explicit CustomEventRecorder(const std::string& name)
    {
        m_listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [this](engine::EventCustom* event) { m_userData.push_back(event->getUserData()); });
    }
    ~CustomEventRecorder() { engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener); }
    CustomEventRecorder(const CustomEventRecorder&) = delete;
    CustomEventRecorder& operator=(const CustomEventRecorder&) = delete;
    const std::vector<void*>& userData() const { return m_userData; }

private:
    engine::EventListenerCustom* m_listener = nullptr;
    std::vector<void*> m_userData;
};

class PhysicsStage : public ::testing::Test {
public:
    static constexpr float kScreenWidth = 720.0f;
    static constexpr float kScreenHeight = 1280.0f;

    PhysicsStage() = default;
    /// A stage whose pictures and armatures are looked up in these folders (by default it has none, so every
    /// picture is empty and the items' bodies keep their sizes of no picture).
    explicit PhysicsStage(std::vector<std::string> resourceRoots) : m_resourceRoots(std::move(resourceRoots)) {}

    void SetUp() override;
    void TearDown() override;

    /// One frame of the engine with the given frame time.
    void Frame(float dt = engine::kFrameTime);
    void Frames(int count, float dt = engine::kFrameTime);
    /// Frames until `seconds` of game time have passed.
    void RunFor(float seconds, float dt = engine::kFrameTime);
    /// Frames until the condition holds (checked after each frame) or `maxSeconds` pass; true if it held.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds, float dt = engine::kFrameTime);

    /// A heroine part at its home position, known to the profile, entering the scene.
    Bramblewick::SunKite* SpawnPart(bool isLeft);
    /// An item thrown from `position` with a horizontal speed in metres per second.
    Bramblewick::PhysicsDropCube* Throw(Bramblewick::EDropItemType type, const engine::Vec2& position,
                                        float speed = 0.0f);

    /// Whether the item is still registered among the falling items.
    static bool IsAlive(Bramblewick::GameObject* item);

    b2World* World() const { return Bramblewick::PhysicsLogic::Singleton()->GetB2World(); }
    static Bramblewick::MainCharacter* Character() { return Bramblewick::MainCharacter::Singleton(); }
    /// Effects played, in order.
    std::vector<std::string> PlayedEffects() const { return m_audio->getPlayedEffects(); }

    engine::Scene* m_scene = nullptr;
    PhysicsStepNode* m_stepper = nullptr;
    engine::RecordingAudioBackend* m_audio = nullptr;

private:
    std::vector<std::string> m_resourceRoots;
};

} // namespace PondlightTest
