#include "ActorStage.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "VisibleRect.h"

#include "engine/time/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/events/NotificationCenter.h"
#include "engine/audio/SimpleAudioEngine.h"

#include <filesystem>

namespace ActorsTest {

using namespace Bramblewick;

StageScene* StageScene::create()
{
    auto* scene = new StageScene();
    scene->init();
    scene->autorelease();
    return scene;
}

void StageScene::update(float dt)
{
    if (PhysicsLogic::IsSingletonCreated())
        PhysicsLogic::Singleton()->Update(dt);
    if (GameObjectManager::IsSingletonCreated())
        GameObjectManager::Singleton()->Update(dt);
}

void ActorStage::SetUp()
{
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::GLView* view = engine::GLView::create("actors");
    view->setFrameSize(720, 1280);
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    VisibleRect::ResetForTesting();

    // The real pictures and armatures when they were generated; the logic runs the same without them.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    std::vector<std::string> roots;
    for (const char* root : {PONDLIGHT_SOURCE_DIR "/Resources", PONDLIGHT_RESOURCE_DIR})
        if (std::filesystem::is_directory(root))
            roots.push_back(root);
    files->setResourceRoots(roots);
    files->setSearchPaths(
        {"Resources", "Audio", "Image", "Animation", "Config", "Localization", "publish", "Font", "SFX"});

    m_audio = engine::SimpleAudioEngine::getInstance()->useRecordingBackend();
    MainCharacter::CreateSingleton();
    GameObjectManager::CreateSingleton();

    m_scene = StageScene::create();
    director->runWithScene(m_scene);
    Frame(0.0f); // the scene enters
    PhysicsLogic::CreateSingleton();
    m_scene->scheduleUpdate();
}

void ActorStage::TearDown()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(&m_watchToken);
    // The scene leaves with every actor in it (bodies destroyed while the world exists); the registry then
    // drops their creation references.
    engine::Director::getInstance()->reset();
    GameObjectManager::DestroySingleton();
    PhysicsLogic::DestroySingleton();
    MainCharacter::DestroySingleton();
    engine::SimpleAudioEngine::end();
    VisibleRect::ResetForTesting();
}

void ActorStage::Frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }

void ActorStage::RunFor(float seconds, float dt)
{
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
        Frame(dt);
}

bool ActorStage::RunUntil(const std::function<bool()>& condition, float maxSeconds, float dt)
{
    for (float t = 0.0f; t < maxSeconds; t += dt) {
        Frame(dt);
        if (condition())
            return true;
    }
    return false;
}

void ActorStage::CreateHeroine()
{
    MainCharacter* profile = Profile();
    m_left = new SunKite();
    profile->setLeftSkPos(engine::Vec2(VisibleRect::center().x * 0.4f, VisibleRect::bottom().y));
    m_left->setPosition(profile->getLeftSkPos());
    m_left->setIsLeft(true);
    m_scene->addChild(m_left);
    profile->setLeftSk(m_left);

    m_right = new SunKite();
    profile->setRightSkPos(engine::Vec2(VisibleRect::center().x * 1.6f, VisibleRect::bottom().y));
    m_right->setPosition(profile->getRightSkPos());
    m_right->setIsLeft(false);
    m_scene->addChild(m_right);
    profile->setRightSk(m_right);
}

void ActorStage::CreateCompanion(const engine::Vec2& position)
{
    m_heron = new MoonHeron();
    m_heron->setPosition(position);
    m_heron->setLeftEdge(Profile()->getLeftSkPos().x);
    m_heron->setRightEdge(Profile()->getRightSkPos().x);
    Profile()->setMh(m_heron);
    m_scene->addChild(m_heron, 10);
}

PhysicsDropCube* ActorStage::Throw(EDropItemType type, const engine::Vec2& position, float speed)
{
    auto* item = new PhysicsDropCube(type);
    item->setPosition(position);
    item->setSpeed(speed);
    m_scene->addChild(item);
    return item;
}

MainCharacter* ActorStage::Profile() { return MainCharacter::Singleton(); }

float ActorStage::BodyY(const PhysicsObject* object) { return object->GetBody()->GetPosition().y; }
float ActorStage::BodyX(const PhysicsObject* object) { return object->GetBody()->GetPosition().x; }

std::vector<std::string> ActorStage::PlayedEffects() const { return m_audio->getPlayedEffects(); }

void ActorStage::ExpectPlainEffects() const
{
    for (const auto& call : m_audio->getCalls("playEffect")) {
        EXPECT_FALSE(call.loop) << call.file;
        EXPECT_FLOAT_EQ(call.pitch, 1.0f) << call.file;
        EXPECT_FLOAT_EQ(call.pan, 0.0f) << call.file;
        EXPECT_FLOAT_EQ(call.gain, 1.0f) << call.file;
    }
}

int ActorStage::Posted(const std::string& name) const
{
    int count = 0;
    for (const auto& posted : m_posted)
        count += posted == name ? 1 : 0;
    return count;
}

void ActorStage::WatchNotification(const std::string& name)
{
    engine::NotificationCenter::getInstance()->addObserver(
        &m_watchToken, [this, name](engine::Ref*) { m_posted.push_back(name); }, name);
}

} // namespace ActorsTest
