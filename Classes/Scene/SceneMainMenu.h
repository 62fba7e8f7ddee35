#pragma once

#include "Scene/EndPage.h"
#include "Scene/HoldTracker.h"
#include "Scene/RunPhase.h"
#include "Scene/SceneBase.h"
#include "Scene/ThrowDirector.h"
#include "utilities/Audio/EffectSound.h"
#include "utilities/FSM/Fsm.h"

#include "engine/core/Vector.h"
#include "engine/ui/Button.h"

#include <optional>
#include <vector>

namespace engine {
class Event;
class EventCustom;
class EventKeyboard;
class EventListenerCustom;
class EventListenerKeyboard;
class LabelAtlas;
struct LocalDate;
class Layer;
class Node;
class ParticleSystemQuad;
class Ref;
class Sprite;
} // namespace engine

namespace Bramblewick {

class SunKite;
class MoonHeron;
class BackgroundLayer;
class Background_MarrigeLayer;
struct DrawnSpan;
struct ItemDraw;

/// Which heroine part a thrown item is aimed at.
enum EMoveDirectionStrategy {
    MOVE_TO_RIGHT_PART = 0,
    MOVE_TO_LEFT_PART = 1,
    MOVE_BY_COMPANION = 2, ///< the part the companion is walking away from
};

/// The game's only scene: title, runs and end page. The run phases are the states of `m_fsm`.
class SceneMainMenu : public SceneBase {
public:
    using StateFsm = Fsm<SceneMainMenu>;

    SceneMainMenu();
    ~SceneMainMenu() override;

    static SceneMainMenu* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The scene's states: the start, the five run phases, the end.
    virtual E_FsmStateResult Start_State(int __functionName);
    virtual E_FsmStateResult Run_Easy_State(int __functionName);
    virtual E_FsmStateResult Run_Normal_State(int __functionName);
    virtual E_FsmStateResult Run_Crazy_State(int __functionName);
    virtual E_FsmStateResult Run_Happy_State(int __functionName);
    virtual E_FsmStateResult Run_HarderThanNormal_State(int __functionName);
    virtual E_FsmStateResult End_State(int __functionName);

    virtual bool getIsPaused() const { return m_isPaused; }
    virtual void setIsPaused(bool paused) { m_isPaused = paused; }
    virtual bool getIsExiting() const { return m_isExiting; }
    virtual void setIsExiting(bool exiting) { m_isExiting = exiting; }

    StateFsm* GetFsm() { return &m_fsm; }
    /// The state function of a run phase.
    static StateFsm::State RunPhaseState(RunPhase phase);
    /// The run phase now current; none on the title and the end page.
    std::optional<RunPhase> GetRunPhase() const;

    // Actors.
    void CreateSunKite();
    void AddSunKiteHalf(SunKite* half, bool isLeft, const engine::Vec2& home);
    void CreateMoonHeron();
    void CreateLoveStatus();
    void RemoveSunKite();
    void RemoveMoonHeron();
    void resumeAllActions();

    // Spawning.
    /// The third argument is not read: a fire ball is whatever the ring and heart shares leave.
    int GetRadomItemType(int ringPercent, int heartPercent, int firePercent);
    void CreatePhysicsCube(EMoveDirectionStrategy strategy, int itemType, bool allowFromSide);

    // Touch holds, counted by the hold tracker.
    void AddTouchEventListener() { m_holds.AddTouchEventListener(); }
    void RemoveTouchEventListener() { m_holds.RemoveTouchEventListener(); }
    void ResetHold() { m_holds.ResetHold(); }

    // Title and start.
    void AddTitle();
    void OnTitleNeedSound();
    void OnTitleFinish();
    void RemoveTitle();
    void touchStarButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void OnLuckCircleFinish(engine::Ref* object);
    void OnTutorialFinish(engine::Ref* object);
    void RunStartLogic();

    // End page: the rules here, the labels and buttons in `EndPage`.
    void OnSkEnd(engine::Ref* object);
    void OnEndWaitTimeFinish();
    void AddEndPageUi();
    void RemoveEndPageUi();
    void AddEndPageBtn();
    void RemoveEndPageBtn();
    void AddEndPageBtnSound();
    void OnWillNotContinueGame(engine::Ref* object);

    // Buttons.
    void touchPauseButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchClothesButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchLoveBookButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchDisableAdsBtnCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Notification handlers.
    void OnGameStart(engine::Ref* object);
    void OnGameContinueFromPauseLayer(engine::Ref* object);
    void OnContinueGame(engine::Ref* object);
    void OnChangeSk(engine::Ref* object);
    void OnChangeMh(engine::Ref* object);
    void OnNeedUpdateNum(engine::Ref* object);
    void OnLoveStatusComplised(engine::EventCustom* event);

    // Read-only views for tools and tests.
    SunKite* getLeftSunKite() const { return m_leftSunKite; }
    SunKite* getRightSunKite() const { return m_rightSunKite; }
    MoonHeron* getMoonHeron() const { return m_moonHeron; }
    engine::Layer* getAdsEndLayer() const { return m_endPage.getAdsEndLayer(); }
    engine::ui::Button* getPlayButton() const { return m_endPage.getPlayButton(); }
    engine::ui::Button* getPauseButton() const { return m_pauseButton; }
    engine::ui::Button* getClothesButton() const { return m_endPage.getClothesButton(); }
    engine::ui::Button* getSceneButton() const { return m_endPage.getSceneButton(); }
    engine::ui::Button* getLoveBookButton() const { return m_endPage.getLoveBookButton(); }
    engine::ParticleSystemQuad* getLoveBookEffect() const { return m_endPage.getLoveBookEffect(); }
    engine::LabelAtlas* getScoreLabel() const { return m_endPage.getScoreLabel(); }
    engine::LabelAtlas* getBestScoreLabel() const { return m_endPage.getBestScoreLabel(); }
    engine::Sprite* getBestScoreTitle() const { return m_endPage.getBestScoreTitle(); }
    engine::Sprite* getFlowerIcon() const { return m_endPage.getFlowerIcon(); }
    engine::Node* getTitleNode() const { return m_titleNode; }
    /// The costume shop while it is open over the end page, else null.
    engine::Layer* getClothesLayer() const;
    BackgroundLayer* getDayBackground() const { return m_dayBackground; }
    Background_MarrigeLayer* getNightBackground() const { return m_nightBackground; }
    float getSpawnTimer() const { return m_throwDirector.getSpawnTimer(); }
    float getPhaseTimer() const { return m_throwDirector.getPhaseTimer(); }
    float getSpawnInterval() const { return m_throwDirector.getSpawnInterval(); }
    float getDifficultyOffset() const { return m_throwDirector.getDifficultyOffset(); }
    int getConsecutiveFireCount() const { return m_throwDirector.getConsecutiveFireCount(); }
    bool getFirstSpawnPending() const { return m_throwDirector.getFirstSpawnPending(); }
    bool getLuckWheelOnNextPlay() const { return m_luckWheelOnNextPlay; }
    int getLoveBookPending() const { return m_throwDirector.getLoveBookPending(); }
    int getLeftTouchCount() const { return m_holds.getLeftTouchCount(); }
    int getRightTouchCount() const { return m_holds.getRightTouchCount(); }
    bool hasTouchListener() const { return m_holds.hasTouchListener(); }

private:
    /// A span's value shifted by `shift`; a draw unless its spread is 0.
    static float Drawn(const DrawnSpan& span, float shift = 0.0f);
    int DrawItem(const ItemDraw& draw);

    /// The engine's frame time of this frame, which every run state steps by.
    static float FrameTime();
    /// The one body of the five run states; `stateName` names the state in an assertion's message.
    E_FsmStateResult RunPhaseStep(RunPhase phase, int __functionName, const char* stateName);
    void EnterRunPhase(RunPhase phase);
    /// One throw of the phase: a pair, or a single item, of kinds drawn by its rule.
    void ThrowFor(RunPhase phase);
    /// A pair's second item, drawn and fixed up against the first.
    int DrawSecondItem(RunPhase phase, int first, int sidePercentile);
    void RunStep(float dt);

    /// Kills every falling item; grounded rings too when `includeGroundedRings`. Returns the items killed.
    std::vector<int> KillDropItems(bool includeGroundedRings);

    void FreezeActions();
    void PlayBackgroundMusic(const char* file);
    void ShowDayBackground();
    void ShowNightBackground();

    // The end page's rules: the count that brings pop-up ads, the sound, what its buttons do.
    void CountEndPage();
    void ScheduleButtonSpreadSound();
    EndPage::ButtonHandlers EndPageButtonHandlers();

    // Entering the running scene, step by step.
    void PreloadEffects();
    void AddSpriteSheets();
    /// Seeds the game's generator from the clock's microseconds; today's local date.
    engine::LocalDate SeedRandomAndReadToday();
    void OpenDailyLuckWheelIfDue(const engine::LocalDate& today);
    void NoteWideScreen();
    void ShowSavedBackground();
    void AddObservers();
    void AddPauseButton();

    void onKeyReleased(int keyCode, engine::Event* event);

    // Openers of the layers built by the rewards-and-ads work.
    void OpenLuckWheel(bool dailySignPage);
    void OpenContinuePage();
    void OpenClothesShop();
    void RequestPopUpAd();

    StateFsm m_fsm;
    HoldTracker m_holds{this}; ///< the touch listener and the two hold counts
    SunKite* m_leftSunKite = nullptr;
    SunKite* m_rightSunKite = nullptr;
    MoonHeron* m_moonHeron = nullptr;
    engine::ui::Button* m_pauseButton = nullptr;
    EndPage m_endPage{this}; ///< the end page's labels and buttons, and the title's play button
    engine::Node* m_titleNode = nullptr;
    ThrowDirector m_throwDirector;
    bool m_isPaused = false;
    bool m_isExiting = false;
    engine::Vector<engine::Node*> m_pausedTargets;
    bool m_luckWheelOnNextPlay = false;
    engine::EventListenerCustom* m_loveStatusListener = nullptr;
    Background_MarrigeLayer* m_nightBackground = nullptr;
    BackgroundLayer* m_dayBackground = nullptr;
    engine::EventListenerKeyboard* m_keyboardListener = nullptr;
    // The exit prompt opened over the pause layer: refusing it gives the pause layer back, not the run.
    bool m_isExitOverPauseLayer = false;
    engine::Vector<engine::Node*> m_exitPausedTargets; ///< the pause layer's actions, frozen under the prompt
};

} // namespace Bramblewick
