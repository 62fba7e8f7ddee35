/*
 * Builds a small running game around the physics world and drives it frame by frame. SetUp
 * prepares the engine, then the profile, registry and world, and last a scene holding the step
 * node, whose update moves the world and the registry on at each frame. Tests add parts and items
 * to that scene and advance it through Frame, on which the longer runs are built. TearDown empties
 * the scene before it destroys the singletons its objects depend on.
 */
#include "PhysicsStage.h"

#include "EngineReset.h"

#include "ResourceRoots.h"

#include <algorithm>

namespace PondlightTest {

using namespace Bramblewick;

void PhysicsStage::SetUp()
{
    testsupport::ResetEngine();
    auto* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::createWithRect("physics", engine::Rect(0, 0, kScreenWidth, kScreenHeight));
    view->setDesignResolutionSize(kScreenWidth, kScreenHeight, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    // The visible area is forgotten again now that the view has its design size, so the positions
    // read below are worked out from this view.
    VisibleRect::ResetForTesting();
    if (!m_resourceRoots.empty())
        testsupport::UseGameResources(m_resourceRoots);
    engine::Device::getInstance()->setClock(std::make_unique<engine::ManualClock>(1767000000));
    m_audio = engine::SimpleAudioEngine::getInstance()->useRecordingBackend();

    MainCharacter::CreateSingleton();
    // The factors 0.4 and 1.6 lie evenly about the centre: with a centre x of 360 the homes are at
    // 144 and 576, each 216 away.
    Character()->setLeftSkPos(engine::Vec2(VisibleRect::center().x * 0.4f, VisibleRect::bottom().y));
    Character()->setRightSkPos(engine::Vec2(VisibleRect::center().x * 1.6f, VisibleRect::bottom().y));
    GameObjectManager::CreateSingleton();
    PhysicsLogic::CreateSingleton();

    m_scene = engine::Scene::create();
    m_stepper = PhysicsStepNode::create();
    m_scene->addChild(m_stepper);
    director->runWithScene(m_scene);
    Frame(0.0f); // the scene enters
}

void PhysicsStage::TearDown()
{
    // The scene leaves with every object in it (bodies given back while the world exists); the registry then
    // drops their creation references.
    engine::Director::getInstance()->reset();
    GameObjectManager::DestroySingleton();
    PhysicsLogic::DestroySingleton();
    MainCharacter::DestroySingleton();
    testsupport::ResetEngine();
}

void PhysicsStage::Frame(float dt)
{
    engine::Director::getInstance()->mainLoop(dt);
}

void PhysicsStage::Frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        Frame(dt);
}

void PhysicsStage::RunFor(float seconds, float dt)
{
    // Summing floats can leave t a hair below the target, and the small margin keeps that from
    // costing an extra frame. One second at a dt of 0.25 runs four frames, at t = 0, 0.25, 0.5 and
    // 0.75. dt must be above zero or the loop may not end.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
        Frame(dt);
}

bool PhysicsStage::RunUntil(const std::function<bool()>& condition, float maxSeconds, float dt)
{
    for (float t = 0.0f; t < maxSeconds; t += dt) {
        // The frame comes before the check, so one frame runs even if the condition already holds;
        // a zero limit returns false without asking.
        Frame(dt);
        if (condition())
            return true;
    }
    return false;
}

SunKite* PhysicsStage::SpawnPart(bool isLeft)
{
    auto* part = new SunKite();
    part->setIsLeft(isLeft);
    // Side, position and the profile's pointer are in place before the part joins the running
    // scene.
    part->setPosition(isLeft ? Character()->getLeftSkPos() : Character()->getRightSkPos());
    if (isLeft)
        Character()->setLeftSk(part);
    else
        Character()->setRightSk(part);
    m_scene->addChild(part);
    return part;
}

PhysicsDropCube* PhysicsStage::Throw(EDropItemType type, const engine::Vec2& position, float speed)
{
    auto* item = new PhysicsDropCube(type);
    item->setPosition(position);
    item->setSpeed(speed);
    m_scene->addChild(item);
    return item;
}

bool PhysicsStage::IsAlive(GameObject* item)
{
    GameObjectManager::GameObjectList items;
    GameObjectManager::Singleton()->GetGameObjectList(GAMEOBJECT_TYPE_DROP_ITEM, items);
    // The pointer is only compared, not followed, so the item may already have been destroyed.
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace PondlightTest
