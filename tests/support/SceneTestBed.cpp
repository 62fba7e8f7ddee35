/*
 * Builds a headless game around each test and takes it down again. SetUp goes from view to
 * resources, writable folder, recording audio and profile, then lets the fixture add its parts
 * before an empty scene runs its first frame. Time moves only when a test calls Frame or Step, and
 * touches go straight to the view. TearDown starts with the director and ends with the profile,
 * with ReleaseGame in between.
 */
#include "SceneTestBed.h"
#include "EngineReset.h"
#include "ResourceRoots.h"

#include <algorithm>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "VisibleRect.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"

namespace testsupport {

using namespace engine;

void SceneTestBed::SetUp()
{
    ResetEngine();
    Director* director = Director::getInstance();
    Device::getInstance()->setLanguageText("en");

    m_view = GLView::createWithRect(m_name, Rect(0.0f, 0.0f, kWidth, kHeight));
    m_view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(m_view);
    Bramblewick::VisibleRect::ResetForTesting();

    UseGameResources(m_resourceRoots);
    FileUtils::getInstance()->setWritablePath(m_writable.slashed());

    m_audio = SimpleAudioEngine::getInstance()->useRecordingBackend();

    Bramblewick::MainCharacter::CreateSingleton();
    PrepareGame();
    // A failed ASSERT in PrepareGame only leaves that function, so it is checked here. The scene
    // then stays null, and GoogleTest still calls TearDown.
    if (HasFatalFailure()) {
        return;
    }

    m_scene = Scene::create();
    director->runWithScene(m_scene);
    Frame();
}

void SceneTestBed::TearDown()
{
    Director::getInstance()->reset();
    NotificationCenter::destroyInstance();
    ReleaseGame();
    if (Bramblewick::SaveGameLogic::IsSingletonCreated()) {
        Bramblewick::SaveGameLogic::DestroySingleton();
    }
    Bramblewick::MainCharacter::DestroySingleton();
    ResetEngine();
}

Bramblewick::MainCharacter* SceneTestBed::profile() const
{
    return Bramblewick::MainCharacter::Singleton();
}

void SceneTestBed::Frame(float dt)
{
    Director::getInstance()->mainLoop(dt);
}

void SceneTestBed::Step(float seconds)
{
    float left = seconds;
    // Subtracting floats can leave a sliver above zero; the threshold keeps it from becoming an
    // extra frame. Zero or negative time runs no frame.
    while (left > 1e-6f) {
        const float dt = std::min(left, engine::kFrameTime);
        Frame(dt);
        left -= dt;
    }
}

void SceneTestBed::Tap(const Vec2& point)
{
    const int id = m_nextTouchId++;
    m_view->handleTouchBeganInPoints(id, point);
    m_view->handleTouchEndedInPoints(id, point);
}

void SceneTestBed::Drag(const Vec2& from, const Vec2& to)
{
    // A new id for each gesture keeps it apart from earlier ones. From (100, 200) to (300, 400)
    // the one move lands on (200, 300).
    const int id = m_nextTouchId++;
    m_view->handleTouchBeganInPoints(id, from);
    m_view->handleTouchMovedInPoints(id, (from + to) * 0.5f);
    m_view->handleTouchEndedInPoints(id, to);
}

Vec2 SceneTestBed::ScreenCentre(const Node* node)
{
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}

void SceneTestBed::TapNode(const Node* node)
{
    Tap(ScreenCentre(node));
}

std::vector<std::string> SceneTestBed::Effects() const
{
    return m_audio->getPlayedEffects();
}

int SceneTestBed::PlayCount(const std::string& effect) const
{
    const auto played = Effects();
    return static_cast<int>(std::count(played.begin(), played.end(), effect));
}

void SceneTestBed::ClearAudio()
{
    m_audio->clear();
}

bool SceneTestBed::ShowsFile(const Sprite* sprite, const std::string& name)
{
    const Texture2D* texture = sprite->getTexture();
    if (texture == nullptr) {
        return false;
    }
    const std::string& path = texture->getPath();
    // The slash must stand just before the name, so "Btn.png" does not match "x/BigBtn.png". The
    // strict size test keeps that index from running below zero.
    return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}

int* SceneTestBed::CountPosts(const std::string& name)
{
    // The counter has its own allocation, so its address holds when the vector grows. It also
    // serves as the observer's key, and is valid as long as the fixture.
    m_postCounts.push_back(std::make_unique<int>(0));
    int* count = m_postCounts.back().get();
    NotificationCenter::getInstance()->addObserver(
        count, [count](Ref*) { ++*count; }, name);
    return count;
}

} // namespace testsupport
