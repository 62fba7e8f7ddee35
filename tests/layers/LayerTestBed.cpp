#include "LayerTestBed.h"

#include <cstdlib>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "VisibleRect.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchAllAtOnce.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/NotificationCenter.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/ui/Button.h"

namespace layertest {

using namespace engine;

void LayerTest::SetUp()
{
    Director* director = Director::getInstance();
    director->reset();
    NotificationCenter::destroyInstance();
    Device::getInstance()->reset();
    Device::getInstance()->setLanguageText("en");

    m_view = GLView::createWithRect("layers", Rect(0.0f, 0.0f, kWidth, kHeight));
    m_view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(m_view);
    Bramblewick::VisibleRect::ResetForTesting();

    char folder[] = "/tmp/pondlight-layers-XXXXXX";
    m_writable = mkdtemp(folder);
    FileUtils* files = FileUtils::getInstance();
    files->reset();
    files->setResourceRoots({std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR});
    files->setSearchPaths({"Resources", "Audio", "Image", "Animation", "Config", "Localization", "publish", "Font",
                           "SFX"});
    files->setWritablePath(m_writable.string() + "/");

    m_audio = SimpleAudioEngine::getInstance()->useRecordingBackend();

    Bramblewick::MainCharacter::CreateSingleton();
    // Kept between tests (the pictures never change); a sheet already loaded is not decoded again.
    for (int i = 1; i <= 4; ++i) {
        const std::string sheet = "sk_res" + std::to_string(i);
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    }

    m_scene = Scene::create();
    director->runWithScene(m_scene);
    Frame();
}

void LayerTest::TearDown()
{
    Director::getInstance()->reset();
    NotificationCenter::destroyInstance();
    if (Bramblewick::SaveGameLogic::IsSingletonCreated()) {
        Bramblewick::SaveGameLogic::DestroySingleton();
    }
    Bramblewick::MainCharacter::DestroySingleton();
    Device::getInstance()->reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_writable, ignored);
}

Bramblewick::MainCharacter* LayerTest::profile() const
{
    return Bramblewick::MainCharacter::Singleton();
}

void LayerTest::Frame(float dt)
{
    Director::getInstance()->mainLoop(dt);
}

void LayerTest::Step(float seconds)
{
    float left = seconds;
    while (left > 1e-6f) {
        const float dt = left < kFrame ? left : kFrame;
        Frame(dt);
        left -= dt;
    }
}

void LayerTest::Tap(const Vec2& point)
{
    const int id = m_nextTouchId++;
    m_view->handleTouchBeganInPoints(id, point);
    m_view->handleTouchEndedInPoints(id, point);
}

Vec2 LayerTest::ScreenCentre(const Node* node)
{
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}

void LayerTest::TapNode(const Node* node)
{
    Tap(ScreenCentre(node));
}

void LayerTest::InstallTouchProbe()
{
    Node* beneath = Node::create();
    m_scene->addChild(beneath, -1000);

    auto* oneByOne = EventListenerTouchOneByOne::create();
    oneByOne->onTouchBegan = [this](Touch*, Event*) {
        ++m_probe.claimedOneByOne;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(oneByOne, beneath);

    auto* allAtOnce = EventListenerTouchAllAtOnce::create();
    allAtOnce->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event*) {
        m_probe.seenAllAtOnce += static_cast<int>(touches.size());
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(allAtOnce, beneath);
}

std::vector<std::string> LayerTest::Effects() const
{
    return m_audio->getPlayedEffects();
}

void LayerTest::ClearAudio()
{
    m_audio->clear();
}

bool LayerTest::ShowsFile(const Sprite* sprite, const std::string& name)
{
    const Texture2D* texture = sprite->getTexture();
    if (texture == nullptr) {
        return false;
    }
    const std::string& path = texture->getPath();
    return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}

bool LayerTest::Shows(const Sprite* sprite, const std::string& name)
{
    if (ShowsFile(sprite, name)) {
        return true;
    }
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name);
    return frame != nullptr && sprite->isFrameDisplayed(frame);
}

ui::Button* FindButton(Node* root, const std::string& normalFile)
{
    for (Node* child : root->getChildren()) {
        auto* button = dynamic_cast<ui::Button*>(child);
        if (button != nullptr && button->getNormalFile() == normalFile) {
            return button;
        }
        if (ui::Button* found = FindButton(child, normalFile)) {
            return found;
        }
    }
    return nullptr;
}

Node* FindNamed(Node* root, const std::string& name)
{
    for (Node* child : root->getChildren()) {
        if (child->getName() == name) {
            return child;
        }
        if (Node* found = FindNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

int* LayerTest::CountPosts(const std::string& name)
{
    m_postCounts.push_back(std::make_unique<int>(0));
    int* count = m_postCounts.back().get();
    NotificationCenter::getInstance()->addObserver(count, [count](Ref*) { ++*count; }, name);
    return count;
}

} // namespace layertest
