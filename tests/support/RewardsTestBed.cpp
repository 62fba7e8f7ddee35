#include "RewardsTestBed.h"

#include <algorithm>
#include <cstdlib>

#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "Scene/GameEvents.h"
#include "VisibleRect.h"
#include "engine/AdsPluginRegistry.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/LocalInterstitialPlugin.h"
#include "engine/NotificationCenter.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace rewardstest {

using namespace engine;

void RewardsTestBase::SetUp()
{
    Director* director = Director::getInstance();
    director->reset();
    NotificationCenter::destroyInstance();
    Device::getInstance()->reset();
    Device::getInstance()->setLanguageText("en");
    auto clock = std::make_unique<ManualClock>(kMidJune, 0);
    m_clock = clock.get();
    Device::getInstance()->setClock(std::move(clock));

    m_view = GLView::createWithRect("rewards", Rect(0.0f, 0.0f, kWidth, kHeight));
    m_view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(m_view);
    Bramblewick::VisibleRect::ResetForTesting();

    char folder[] = "/tmp/pondlight-rewards-XXXXXX";
    m_writable = mkdtemp(folder);
    FileUtils* files = FileUtils::getInstance();
    files->reset();
    files->setResourceRoots(m_resourceRoots);
    files->setSearchPaths({"Resources", "Audio", "Image", "Animation", "Config", "Localization", "publish", "Font",
                           "SFX"});
    files->setWritablePath(m_writable.string() + "/");

    m_audio = SimpleAudioEngine::getInstance()->useRecordingBackend();

    Bramblewick::MainCharacter::CreateSingleton();
    Bramblewick::SaveGameLogic::CreateSingleton();
    Bramblewick::SaveGameLogic::Singleton()->InitData();

    AdsPluginRegistry::getInstance()->reset();
    ASSERT_NE(ads(), nullptr);
    ads()->init();
    Bramblewick::AdsLogic::CreateSingleton();

    m_scene = Scene::create();
    director->runWithScene(m_scene);
    Frame();
}

void RewardsTestBase::TearDown()
{
    Director::getInstance()->reset();
    NotificationCenter::destroyInstance();
    Bramblewick::AdsLogic::DestroySingleton();
    AdsPluginRegistry::getInstance()->reset();
    Bramblewick::SaveGameLogic::DestroySingleton();
    Bramblewick::MainCharacter::DestroySingleton();
    Device::getInstance()->reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_writable, ignored);
}

LocalInterstitialPlugin* RewardsTestBase::ads() const
{
    return dynamic_cast<LocalInterstitialPlugin*>(AdsPluginRegistry::getInstance()->getPlugin());
}

Bramblewick::MainCharacter* RewardsTestBase::profile() const
{
    return Bramblewick::MainCharacter::Singleton();
}

void RewardsTestBase::Frame(float dt)
{
    Director::getInstance()->mainLoop(dt);
}

void RewardsTestBase::Step(float seconds)
{
    float left = seconds;
    while (left > 1e-6f) {
        const float dt = std::min(left, kFrame);
        Frame(dt);
        left -= dt;
    }
}

void RewardsTestBase::LoadAd()
{
    Step(ads()->getLoadDelay() + kFrame);
    ASSERT_TRUE(ads()->isAvailable(Bramblewick::AdPlacement::PopUpAds));
}

void RewardsTestBase::CloseAd()
{
    ASSERT_TRUE(ads()->isShowing());
    ads()->closeAd();
    Frame();
}

void RewardsTestBase::Tap(const Vec2& point)
{
    const int id = m_nextTouchId++;
    m_view->handleTouchBeganInPoints(id, point);
    m_view->handleTouchEndedInPoints(id, point);
}

void RewardsTestBase::Drag(const Vec2& from, const Vec2& to)
{
    const int id = m_nextTouchId++;
    m_view->handleTouchBeganInPoints(id, from);
    m_view->handleTouchMovedInPoints(id, (from + to) * 0.5f);
    m_view->handleTouchEndedInPoints(id, to);
}

Vec2 RewardsTestBase::ScreenCentre(const Node* node)
{
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}

void RewardsTestBase::TapNode(const Node* node)
{
    Tap(ScreenCentre(node));
}

void RewardsTestBase::SetTime(long seconds, long microseconds)
{
    m_clock->setTime(seconds, microseconds);
}

std::vector<std::string> RewardsTestBase::Effects() const
{
    return m_audio->getPlayedEffects();
}

int RewardsTestBase::PlayCount(const std::string& effect) const
{
    const auto played = Effects();
    return static_cast<int>(std::count(played.begin(), played.end(), effect));
}

void RewardsTestBase::ClearAudio()
{
    m_audio->clear();
}

bool RewardsTestBase::ShowsFile(const Sprite* sprite, const std::string& name)
{
    const Texture2D* texture = sprite->getTexture();
    if (texture == nullptr)
        return false;
    const std::string& path = texture->getPath();
    return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}

int* RewardsTestBase::CountPosts(const std::string& name)
{
    m_postCounts.push_back(std::make_unique<int>(0));
    int* count = m_postCounts.back().get();
    NotificationCenter::getInstance()->addObserver(count, [count](Ref*) { ++*count; }, name);
    return count;
}

Rand48Model::Rand48Model(long seed)
    : m_state((static_cast<unsigned long long>(static_cast<unsigned int>(seed)) << 16) | 0x330Eu)
{
}

long Rand48Model::Next()
{
    constexpr unsigned long long kMultiplier = 0x5DEECE66DULL;
    constexpr unsigned long long kMask = (1ULL << 48) - 1;
    m_state = (kMultiplier * m_state + 0xBu) & kMask;
    return static_cast<long>(m_state >> 17);
}

float Rand48Model::NextDraw()
{
    const float r = static_cast<float>(Next()) / 2147483648.0f;
    return r >= 1.0f ? 0.99999994f : r;
}

SpinDraws DrawsForSeed(long microseconds)
{
    Rand48Model model(microseconds);
    SpinDraws draws{};
    draws.roll = static_cast<int>(model.NextDraw() * 100.0f);
    draws.a = static_cast<unsigned>(2.0f * model.NextDraw() + 3.0f);
    draws.b = static_cast<unsigned>(5.0f * model.NextDraw() + 15.0f);
    return draws;
}

} // namespace rewardstest
