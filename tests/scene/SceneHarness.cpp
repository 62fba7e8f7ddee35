#include "SceneHarness.h"

#include "AppDelegate.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "Layers/AdsRetryLayer.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/TutorialLayer.h"
#include "Scene/GameEvents.h"
#include "Scene/SceneManager.h"
#include "VisibleRect.h"

#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/NotificationCenter.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

namespace SceneTest {

namespace {
std::filesystem::path MakeFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("pondlight-scene-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
} // namespace

std::string PhaseName(State state) {
    static const std::pair<const char*, State> kPhases[] = {
        {"Start", &SceneMainMenu::Start_State},
        {"Easy", &SceneMainMenu::Run_Easy_State},
        {"Normal", &SceneMainMenu::Run_Normal_State},
        {"HarderThanNormal", &SceneMainMenu::Run_HarderThanNormal_State},
        {"Crazy", &SceneMainMenu::Run_Crazy_State},
        {"Happy", &SceneMainMenu::Run_Happy_State},
        {"End", &SceneMainMenu::End_State},
    };
    for (const auto& [name, phase] : kPhases) {
        if (phase == state) {
            return name;
        }
    }
    return "?";
}

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(const Options& options) : m_folder(MakeFolder()) {
    configureEngine(options);
    launch(options);
}

GameHarness::~GameHarness() {
    m_app.reset();
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::destroyInstance();
    engine::Device::getInstance()->reset();
    engine::FileUtils::getInstance()->reset();
    engine::SimpleAudioEngine::end();
    Bramblewick::VisibleRect::ResetForTesting();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void GameHarness::configureEngine(const Options& options) {
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::destroyInstance();
    Bramblewick::VisibleRect::ResetForTesting();

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    files->setResourceRoots({std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR});
    files->setWritablePath(m_folder.string() + "/");

    engine::Device* device = engine::Device::getInstance();
    device->reset();
    device->setClock(std::make_unique<engine::ManualClock>(options.clockSeconds, options.clockMicroseconds));
    device->setLanguageText(options.language);

    engine::SimpleAudioEngine::getInstance()->useRecordingBackend();

    engine::GLView* view = engine::GLView::create("Pondlight");
    view->setFrameSize(options.width, options.height);
    engine::Director::getInstance()->setOpenGLView(view);
}

void GameHarness::launch(const Options& options) {
    m_app = std::make_unique<Bramblewick::AppDelegate>();
    ASSERT_TRUE(m_app->launch());
    if (options.skipTutorial) {
        profile()->setIsNeedTutorial(false);
        profile()->setLoginYearDay(TodayYearDay(options));
    }
    if (options.prepareProfile) {
        options.prepareProfile(profile());
    }
    frame(); // the scene enters the running scene
    ASSERT_NE(scene(), nullptr);
}

int GameHarness::TodayYearDay(const Options& options) {
    return engine::ManualClock(options.clockSeconds, options.clockMicroseconds).localDate(options.clockSeconds).yearDay;
}

SceneMainMenu* GameHarness::scene() const {
    return dynamic_cast<SceneMainMenu*>(engine::Director::getInstance()->getRunningScene());
}

Bramblewick::MainCharacter* GameHarness::profile() const {
    return Bramblewick::MainCharacter::Singleton();
}

engine::RecordingAudioBackend* GameHarness::audio() const {
    return engine::SimpleAudioEngine::getInstance()->getRecordingBackend();
}

engine::GLView* GameHarness::view() const {
    return engine::Director::getInstance()->getOpenGLView();
}

void GameHarness::frame(float dt) {
    m_app->stepFrame(dt);
}

void GameHarness::step(float seconds, float dt) {
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) {
        frame(dt);
    }
}

bool GameHarness::stepUntil(const std::function<bool()>& predicate, float maxSeconds, float dt) {
    const int frames = static_cast<int>(maxSeconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (predicate()) {
            return true;
        }
        frame(dt);
    }
    return predicate();
}

bool GameHarness::inState(State state) const {
    return scene()->GetFsm()->IsCurrentState(state);
}

void GameHarness::touchDown(int id, const engine::Vec2& point) {
    view()->handleTouchBegan(id, view()->convertPointsToScreen(point));
}

void GameHarness::touchMove(int id, const engine::Vec2& point) {
    view()->handleTouchMoved(id, view()->convertPointsToScreen(point));
}

void GameHarness::touchUp(int id, const engine::Vec2& point) {
    view()->handleTouchEnded(id, view()->convertPointsToScreen(point));
}

void GameHarness::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    touchDown(90, centre);
    touchUp(90, centre);
}

void GameHarness::waitForPlayButton() {
    ASSERT_TRUE(stepUntil([this] { return scene()->getPlayButton() != nullptr; }, 5.0f));
    step(0.5f); // the pulse has grown the button
}

void GameHarness::startRun() {
    waitForPlayButton();
    tapNode(scene()->getPlayButton());
    frame();
    if (auto* tutorial = findChild<Bramblewick::TutorialLayer>()) {
        // The close button comes after the first loop of the pictures.
        ASSERT_TRUE(stepUntil([&] { return tutorial->getCloseButton() && tutorial->getCloseButton()->isVisible(); },
                              Bramblewick::TutorialLayer::kCycle + 1.0f));
        step(0.5f);
        tapNode(tutorial->getCloseButton());
        frame();
    }
    ASSERT_TRUE(inState(&SceneMainMenu::Run_Easy_State));
}

void GameHarness::refuseContinue() {
    auto* page = findChild<Bramblewick::AdsRetryLayer>();
    ASSERT_NE(page, nullptr);
    step(1.0f); // the page has flown in
    tapNode(page->getCancelButton());
    frame();
    ASSERT_EQ(findChild<Bramblewick::AdsRetryLayer>(), nullptr);
}

void GameHarness::closeLuckWheel() {
    auto* wheel = findChild<Bramblewick::BigLuckLayer>();
    ASSERT_NE(wheel, nullptr);
    step(1.0f); // popped in
    tapNode(wheel->getReturnButton());
    frame();
    ASSERT_EQ(findChild<Bramblewick::BigLuckLayer>(), nullptr);
}

void GameHarness::startRunFromAnyPlayButton() {
    if (inState(&SceneMainMenu::Start_State)) {
        startRun();
        return;
    }
    ASSERT_NE(scene()->getPlayButton(), nullptr);
    step(1.0f); // grown from scale 0
    tapNode(scene()->getPlayButton());
    ASSERT_TRUE(inState(&SceneMainMenu::Run_Easy_State));
}

std::vector<Bramblewick::PhysicsDropCube*> GameHarness::dropItems() const {
    std::vector<Bramblewick::PhysicsDropCube*> items;
    for (engine::Node* child : scene()->getChildren()) {
        if (auto* item = dynamic_cast<Bramblewick::PhysicsDropCube*>(child)) {
            items.push_back(item);
        }
    }
    return items;
}

ThrowRecorder::ThrowRecorder(SceneMainMenu* scene) : m_scene(scene) {
    collect();
}

ThrowRecorder::~ThrowRecorder() {
    for (engine::Node* node : m_seen) {
        node->release();
    }
}

std::vector<int> ThrowRecorder::collect() {
    std::vector<int> kinds;
    for (engine::Node* child : m_scene->getChildren()) {
        auto* item = dynamic_cast<Bramblewick::PhysicsDropCube*>(child);
        if (!item || m_seenSet.count(child) != 0) {
            continue;
        }
        child->retain();
        m_seen.push_back(child);
        m_seenSet.insert(child);
        kinds.push_back(item->GetDetailTypeIndex());
    }
    return kinds;
}

} // namespace SceneTest
