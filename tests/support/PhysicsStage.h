#pragma once

// A running gameplay-like stage for physics and item tests: a 720 x 1280 screen, the profile, the registry
// and the physics world, a scene whose per-frame update steps the world and then the registry (as the run
// states do), an injected clock and the recording audio back-end. Frames are driven with injected times.

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "VisibleRect.h"

#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/time/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/device/GLView.h"
#include "engine/events/NotificationCenter.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/nodes/Scene.h"
#include "engine/audio/SimpleAudioEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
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
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kScreenWidth = 720.0f;
    static constexpr float kScreenHeight = 1280.0f;

    void SetUp() override
    {
        auto* director = engine::Director::getInstance();
        director->reset();
        engine::GLView* view = engine::GLView::createWithRect("physics", engine::Rect(0, 0, kScreenWidth, kScreenHeight));
        view->setDesignResolutionSize(kScreenWidth, kScreenHeight, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        Bramblewick::VisibleRect::ResetForTesting();
        engine::Device::getInstance()->setClock(std::make_unique<engine::ManualClock>(1767000000));
        m_audio = engine::SimpleAudioEngine::getInstance()->useRecordingBackend();

        Bramblewick::MainCharacter::CreateSingleton();
        auto* character = Bramblewick::MainCharacter::Singleton();
        character->setLeftSkPos(engine::Vec2(Bramblewick::VisibleRect::center().x * 0.4f, Bramblewick::VisibleRect::bottom().y));
        character->setRightSkPos(engine::Vec2(Bramblewick::VisibleRect::center().x * 1.6f, Bramblewick::VisibleRect::bottom().y));
        Bramblewick::GameObjectManager::CreateSingleton();
        Bramblewick::PhysicsLogic::CreateSingleton();

        m_scene = engine::Scene::create();
        m_stepper = PhysicsStepNode::create();
        m_scene->addChild(m_stepper);
        director->runWithScene(m_scene);
        director->mainLoop(0.0f); // the scene enters
    }

    void TearDown() override
    {
        engine::Director::getInstance()->reset(); // the scene leaves: objects give back their bodies
        Bramblewick::GameObjectManager::DestroySingleton();
        Bramblewick::PhysicsLogic::DestroySingleton();
        Bramblewick::MainCharacter::DestroySingleton();
        engine::SimpleAudioEngine::end();
        engine::Device::getInstance()->reset();
        Bramblewick::VisibleRect::ResetForTesting();
    }

    /// One frame of the engine with the given frame time.
    void Frame(float dt = kFrame) { engine::Director::getInstance()->mainLoop(dt); }
    void Frames(int count, float dt = kFrame)
    {
        for (int i = 0; i < count; ++i) {
            Frame(dt);
        }
    }

    /// A heroine part at its home position, known to the profile, entering the scene.
    Bramblewick::SunKite* SpawnPart(bool isLeft)
    {
        auto* part = new Bramblewick::SunKite();
        part->setIsLeft(isLeft);
        part->setPosition(isLeft ? Character()->getLeftSkPos() : Character()->getRightSkPos());
        if (isLeft) {
            Character()->setLeftSk(part);
        } else {
            Character()->setRightSk(part);
        }
        m_scene->addChild(part);
        return part;
    }

    /// An item thrown from `position` with a horizontal speed in metres per second.
    Bramblewick::PhysicsDropCube* Throw(Bramblewick::EDropItemType type, const engine::Vec2& position, float speed = 0.0f)
    {
        auto* item = new Bramblewick::PhysicsDropCube(type);
        item->setPosition(position);
        item->setSpeed(speed);
        m_scene->addChild(item);
        return item;
    }

    /// Whether the item is still registered among the falling items.
    static bool IsAlive(Bramblewick::GameObject* item)
    {
        Bramblewick::GameObjectManager::GameObjectList items;
        Bramblewick::GameObjectManager::Singleton()->GetGameObjectList(Bramblewick::GAMEOBJECT_TYPE_DROP_ITEM, items);
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    b2World* World() const { return Bramblewick::PhysicsLogic::Singleton()->GetB2World(); }
    Bramblewick::MainCharacter* Character() const { return Bramblewick::MainCharacter::Singleton(); }
    std::vector<std::string> PlayedEffects() const { return m_audio->getPlayedEffects(); }

    engine::Scene* m_scene = nullptr;
    PhysicsStepNode* m_stepper = nullptr;
    engine::RecordingAudioBackend* m_audio = nullptr;
};

} // namespace PondlightTest
