// Set-up, frame loop and teardown of the gameplay scene; the actors and the back key.
#include "Scene/SceneMainMenu.h"

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"

#include "GameLogic/CharacterLogic/FreeSpinDay.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/MoonHeron.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "Layers/ExitGameLayer.h"
#include "Layers/LoveStatusLayer.h"
#include "VisibleRect.h"
#include "utilities/Observations.h"
#include "utilities/Random/GameRandom.h"

#include "engine/actions/ActionManager.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Ref.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/time/Director.h"
#include "engine/ui/Button.h"

#include <cstdlib>

namespace Bramblewick {

namespace {
constexpr int kSheetBatchCapacity = 29;

// The scene's observers, in the order they are added.
const Observation<SceneMainMenu> kObservations[] = {
    {Notification::SkEnd, &SceneMainMenu::OnSkEnd},
    {Notification::ChangeSk, &SceneMainMenu::OnChangeSk},
    {Notification::ChangeMh, &SceneMainMenu::OnChangeMh},
    {Notification::ContinueGame, &SceneMainMenu::OnContinueGame},
    {Notification::WillNotContinueGame, &SceneMainMenu::OnWillNotContinueGame},
    {Notification::NeedUpdateNum, &SceneMainMenu::OnNeedUpdateNum},
    {Notification::TutorialClose, &SceneMainMenu::OnTutorialFinish},
    {Notification::GameStart, &SceneMainMenu::OnGameStart},
    {Notification::GameContinueFromPauseLayer, &SceneMainMenu::OnGameContinueFromPauseLayer},
};
// Kept by hand apart from the table above, and one name longer: LuckCircleFinish is removed on
// leaving though AddObservers does not add it. A name added above needs its entry here too, or the
// scene stays registered for it after onExit.
const char* const kRemovedObservations[] = {
    Notification::SkEnd,
    Notification::ChangeSk,
    Notification::ChangeMh,
    Notification::ContinueGame,
    Notification::WillNotContinueGame,
    Notification::NeedUpdateNum,
    Notification::TutorialClose,
    Notification::LuckCircleFinish,
    Notification::GameStart,
    Notification::GameContinueFromPauseLayer,
};

// The profile keeps its pointer to the actor: the next creation overwrites it.
template <class Actor>
void UnspawnAndClear(Actor*& actor)
{
    // The actor comes by reference, so it is the scene's own member that becomes null. A second
    // call on the same member then does nothing.
    if (actor) {
        actor->Unspawn();
        actor = nullptr;
    }
}
} // namespace

SceneMainMenu::SceneMainMenu() = default;

SceneMainMenu::~SceneMainMenu()
{
    // Pairs with CreateSingleton in onEnter. onExit leaves the physics singleton alone, so it
    // lasts until the scene itself is destroyed.
    PhysicsLogic::DestroySingleton();
    // Added in init rather than onEnter, so it is taken off here rather than in onExit. Its
    // callback holds a bare pointer to this scene and must not outlive it.
    if (m_keyboardListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_keyboardListener);
        m_keyboardListener = nullptr;
    }
    m_pausedTargets.clear();
    m_exitPausedTargets.clear();
}

SceneMainMenu* SceneMainMenu::create()
{
    return engine::initAutoreleased(new SceneMainMenu());
}

bool SceneMainMenu::init()
{
    SceneBase::init();
    m_keyboardListener = engine::EventListenerKeyboard::create();
    m_keyboardListener->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        onKeyReleased(static_cast<int>(code), event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_keyboardListener,
                                                                                                  this);
    return true;
}

void SceneMainMenu::onKeyReleased(int keyCode, engine::Event* /*event*/)
{
    const auto key = static_cast<engine::EventKeyboard::KeyCode>(keyCode);
    const bool isBack =
        key == engine::EventKeyboard::KeyCode::KEY_BACK || key == engine::EventKeyboard::KeyCode::KEY_ESCAPE;
    // One prompt at a time: m_isExiting stays set from the first press until
    // OnGameContinueFromPauseLayer clears it, and further presses are dropped meanwhile.
    if (!isBack || m_isExiting) {
        return;
    }
    m_isExiting = true;
    if (m_isPaused) {
        // Over the pause layer the game is frozen already; its own actions (the count-down) wait under the
        // prompt too, kept apart so that refusing thaws only them.
        m_isExitOverPauseLayer = true;
        m_exitPausedTargets = engine::Director::getInstance()->getActionManager()->pauseAllRunningActions();
    } else {
        m_isPaused = true;
        FreezeActions();
    }
    // Added after the freeze in both branches, so actions the prompt starts are not among the
    // targets just paused.
    addChild(ExitGameLayer::create(), ZOrder::kExitPrompt);
}

// One half of a pause: m_isPaused makes update() return early but does not stop running actions,
// and this stops the actions but not update(). Callers set the flag and then call this.
void SceneMainMenu::FreezeActions()
{
    // Added to, not replaced: targets of an earlier freeze must not be left paused for good.
    m_pausedTargets.pushBack(engine::Director::getInstance()->getActionManager()->pauseAllRunningActions());
}

// Undoes in one go every freeze gathered since the last resume. Targets held in
// m_exitPausedTargets are not touched; they have their own resume in OnGameContinueFromPauseLayer.
void SceneMainMenu::resumeAllActions()
{
    engine::Director::getInstance()->getActionManager()->resumeTargets(m_pausedTargets);
    // The list holds the scene itself among the targets: keeping it past the resume would keep the scene alive.
    m_pausedTargets.clear();
}

// The order matters. The date comes from the same call that seeds the generator, and the wheel
// needs it. The sun kites come before the moon heron, which reads their home positions from the
// profile. The love status is built before the observers are added, which is why CreateLoveStatus
// asks for a stage completed early. The state machine starts last, when the actors and the pause
// button exist.
void SceneMainMenu::onEnter()
{
    SceneBase::onEnter();
    PreloadEffects();
    AddSpriteSheets();
    const engine::LocalDate today = SeedRandomAndReadToday();
    OpenDailyLuckWheelIfDue(today);
    NoteWideScreen();
    ShowSavedBackground();
    PhysicsLogic::CreateSingleton();
    CreateSunKite();
    CreateMoonHeron();
    CreateLoveStatus();
    scheduleUpdate();
    AddObservers();
    AddPauseButton();
    m_fsm.Init(this, &SceneMainMenu::Start_State);
}

void SceneMainMenu::PreloadEffects()
{
    // The setting is read once, on entering: with effects off, this scene preloads none of them,
    // even if they are turned on later.
    if (!MainCharacter::Singleton()->getIsDisableEffectMusic()) {
        for (const char* effect : {"comeon.mp3", "Eat.mp3", "EatHeart.mp3", "SkMove.mp3"}) {
            engine::SimpleAudioEngine::getInstance()->preloadEffect(effect);
        }
    }
}

void SceneMainMenu::AddSpriteSheets()
{
    const char* const sheets[][2] = {{"sk_res1.plist", "sk_res1.png"},
                                     {"sk_res2.plist", "sk_res2.png"},
                                     {"sk_res3.plist", "sk_res3.png"},
                                     {"sk_res4.plist", "sk_res4.png"}};
    // Each sheet is used twice: its frames go to the shared frame cache, and its image backs a
    // batch node that becomes a child of the scene.
    for (const auto& sheet : sheets) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet[0], sheet[1]);
        addChild(engine::SpriteBatchNode::create(sheet[1], kSheetBatchCapacity));
    }
}

engine::LocalDate SceneMainMenu::SeedRandomAndReadToday()
{
    const engine::Clock* clock = engine::Device::getInstance()->getClock();
    // A single clock reading serves both uses: the microseconds seed the generator, and the
    // seconds give the local date, so the two belong to the same moment.
    const engine::TimeOfDay now = clock->timeOfDay();
    GameSrand(static_cast<unsigned>(now.microseconds));
    return clock->localDate(now.seconds);
}

void SceneMainMenu::OpenDailyLuckWheelIfDue(const engine::LocalDate& today)
{
    const MainCharacter* profile = MainCharacter::Singleton();
    // The wheel opens by itself only for a player who is past the tutorial and still has today's
    // free spin. OnWillNotContinueGame ends the tutorial and sets m_luckWheelOnNextPlay instead of
    // opening the wheel there.
    if (!profile->getIsNeedTutorial() && !IsFreeSpinUsedUp(*profile, today)) {
        OpenLuckWheel(true);
    }
}

void SceneMainMenu::NoteWideScreen()
{
    // Compares the x and y of the top right corner. A corner at 640 by 960 gives about 0.67 and
    // counts as wide; 640 by 1136 gives about 0.56 and does not. The flag is only ever set here: a
    // narrow screen leaves the profile's value as it was.
    if (VisibleRect::rightTop().x / VisibleRect::rightTop().y > 0.6f) {
        MainCharacter::Singleton()->setIsWideScreen(true);
    }
}

void SceneMainMenu::ShowSavedBackground()
{
    // The index is the one touchDisableAdsBtnCB stores: 0 for day, 1 for night. Any value other
    // than 0 shows the night.
    if (MainCharacter::Singleton()->getSceneIndex() == 0) {
        ShowDayBackground();
    } else {
        ShowNightBackground();
    }
}

void SceneMainMenu::AddObservers()
{
    AddObservations(this, kObservations);

    // Registered with a fixed priority, so it is not tied to a node's life. The pointer is kept
    // for onExit to remove it, as the callback captures this scene.
    m_loveStatusListener = engine::EventListenerCustom::create(
        CustomEvent::LoveStatusComplised, [this](engine::EventCustom* event) { OnLoveStatusComplised(event); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(m_loveStatusListener, 1);
}

void SceneMainMenu::AddPauseButton()
{
    m_pauseButton = engine::ui::Button::create("Btn_pause.png");
    m_pauseButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { touchPauseButtonCB(sender, type); });
    // With the anchor at its top left, the button's corner sits exactly on the screen's corner,
    // and the scale of 1.2 makes it grow right and down, not off the screen.
    m_pauseButton->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    m_pauseButton->setScale(1.2f);
    m_pauseButton->setPosition(VisibleRect::leftTop());
    addChild(m_pauseButton, ZOrder::kPauseButton);
    // Shown only while a run is on.
    m_pauseButton->setVisible(false);
}

void SceneMainMenu::onExit()
{
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    for (const char* name : kRemovedObservations) {
        center->removeObserver(this, name);
    }
    if (m_loveStatusListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_loveStatusListener);
        m_loveStatusListener = nullptr;
    }
    // Left while frozen (the exit prompt confirmed, or shut down while paused): drop the references to the
    // frozen targets, the scene among them, or the scene would never be destroyed.
    m_pausedTargets.clear();
    m_exitPausedTargets.clear();
    SceneBase::onExit();
}

void SceneMainMenu::update(float dt)
{
    // Returns before the state machine, so the current state function is not called during a
    // pause. Whoever sets m_isPaused must see that it is cleared again, or the run stands still.
    if (m_isPaused) {
        return;
    }
    SceneBase::update(dt);
    m_fsm.Update();
}

void SceneMainMenu::CreateSunKite()
{
    MainCharacter* profile = MainCharacter::Singleton();

    m_leftSunKite = new SunKite();
    // The factors 0.4 and 1.6 lie equally far from 1, so the halves stand mirrored about the
    // middle. With the centre at x 320 they are at 128 and 512. The homes are stored in the
    // profile because CreateMoonHeron reads them there.
    profile->setLeftSkPos(engine::Vec2(VisibleRect::center().x * 0.4f, VisibleRect::bottom().y));
    AddSunKiteHalf(m_leftSunKite, true, profile->getLeftSkPos());
    profile->setLeftSk(m_leftSunKite);

    m_rightSunKite = new SunKite();
    profile->setRightSkPos(engine::Vec2(VisibleRect::center().x * 1.6f, VisibleRect::bottom().y));
    AddSunKiteHalf(m_rightSunKite, false, profile->getRightSkPos());
    profile->setRightSk(m_rightSunKite);
}

void SceneMainMenu::AddSunKiteHalf(SunKite* half, bool isLeft, const engine::Vec2& home)
{
    // Home and side are set before addChild, so the half already has both when it joins the scene.
    half->setPosition(home);
    half->setIsLeft(isLeft);
    addChild(half);
}

void SceneMainMenu::CreateMoonHeron()
{
    MainCharacter* profile = MainCharacter::Singleton();
    m_moonHeron = new MoonHeron();
    m_moonHeron->setPosition(VisibleRect::top() - engine::Vec2(0.0f, 20.0f));
    // The heron's edges are the homes of the two sun kite halves, so CreateSunKite must have run
    // at least once before. They come from the profile, not from the kites themselves, so a heron
    // can be replaced without touching the kites.
    m_moonHeron->setLeftEdge(profile->getLeftSkPos().x);
    m_moonHeron->setRightEdge(profile->getRightSkPos().x);
    profile->setMh(m_moonHeron);
    addChild(m_moonHeron, ZOrder::kMoonHeron);
}

void SceneMainMenu::CreateLoveStatus()
{
    LoveStatusLayer* loveStatus = LoveStatusLayer::create();
    addChild(loveStatus, ZOrder::kLoveStatus);
    // A stage already complete at launch raised its event while the bar was built, before this scene listens for
    // it: its love book comes all the same, once, as the first throw.
    if (loveStatus->getStageCompletedOnEntry() != 0) {
        // A result of 0 means no stage was completed on entry. Any other value is the stage
        // number, handed to the throw director just as OnLoveStatusComplised does later.
        m_throwDirector.setLoveBookPending(loveStatus->getStageCompletedOnEntry());
    }
}

void SceneMainMenu::RemoveSunKite()
{
    UnspawnAndClear(m_leftSunKite);
    UnspawnAndClear(m_rightSunKite);
}

void SceneMainMenu::RemoveMoonHeron()
{
    UnspawnAndClear(m_moonHeron);
}

void SceneMainMenu::PlayBackgroundMusic(const char* file)
{
    // Loops the file until other music replaces or stops it. The profile's music setting is not
    // looked at here: touchDisableAdsBtnCB checks it before calling, and a new caller must do the
    // same.
    engine::SimpleAudioEngine::getInstance()->stopBackgroundMusic();
    engine::SimpleAudioEngine::getInstance()->playBackgroundMusic(file, true);
}

} // namespace Bramblewick
