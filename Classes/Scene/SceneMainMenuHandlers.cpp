// The scene's own buttons (pause, costume shop, love book, day/night) and its notification handlers.
#include "Scene/SceneMainMenu.h"

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Layers/BackgroundLayer.h"
#include "Layers/Background_MarrigeLayer.h"
#include "Layers/LoveBookLayer.h"
#include "Layers/PauseLayer.h"
#include "Layers/RatingLayer.h"
#include "engine/actions/ActionManager.h"
#include "engine/events/EventCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/time/Director.h"

namespace Bramblewick {

void SceneMainMenu::touchPauseButtonCB(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type)
{
    // Only a completed tap counts. While the game is paused a tap is dropped, or a second pause
    // layer would be stacked on the first.
    if (type != engine::ui::Widget::TouchEventType::ENDED || m_isPaused) {
        return;
    }
    PlayClickSound();
    m_isPaused = true;
    // Freeze first, then add the layer: actions the pause layer starts must keep running while
    // those of the game stand still.
    FreezeActions();
    addChild(PauseLayer::create(), ZOrder::kPauseLayer);
}

void SceneMainMenu::touchClothesButtonCB(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    OpenClothesShop();
    PlayClickSound();
}

void SceneMainMenu::touchLoveBookButtonCB(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    LoveBookLayer* book = LoveBookLayer::create();
    // The end page is lent by pointer. It is a member of this scene, so the book must not use it
    // after the scene is gone.
    book->setEndPage(&m_endPage);
    addChild(book, ZOrder::kLoveBook);
    m_endPage.Cover(book);
    PlayClickSound();
}

// Switches between the day and night backgrounds, whatever the name says. Until the app is marked
// as rated, a tap opens the rating prompt instead and changes nothing else.
void SceneMainMenu::touchDisableAdsBtnCB(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    PlayClickSound();
    MainCharacter* profile = MainCharacter::Singleton();
    if (!profile->getIsAppRated()) {
        addChild(RatingLayer::create(), ZOrder::kRatingPrompt);
        return;
    }
    // The pointer, not the saved index, tells which background is up. The index is written for
    // ShowSavedBackground, which reads it the next time the scene is entered.
    if (m_dayBackground) {
        profile->setSceneIndex(1);
        ShowNightBackground();
        m_dayBackground->removeFromParent();
        m_dayBackground = nullptr;
        if (!profile->getIsDisableBgMusic()) {
            PlayBackgroundMusic("NightLoveSceneBg.mp3");
        }
    } else {
        profile->setSceneIndex(0);
        ShowDayBackground();
        // This branch runs whenever there is no day background, which does not prove that a night
        // one exists: its leave callback may have cleared the pointer.
        if (m_nightBackground) {
            m_nightBackground->removeFromParent();
            m_nightBackground = nullptr;
        }
        if (!profile->getIsDisableBgMusic()) {
            PlayBackgroundMusic("bg.mp3");
        }
    }
}

void SceneMainMenu::ShowDayBackground()
{
    m_dayBackground = BackgroundLayer::create();
    // The member does not keep the layer alive. The callback clears it when the layer leaves, so
    // touchDisableAdsBtnCB does not act on a layer that is gone. The night background is handled
    // the same way.
    m_dayBackground->setLeaveCallback([this] { m_dayBackground = nullptr; });
    addChild(m_dayBackground, ZOrder::kBackground);
}

void SceneMainMenu::ShowNightBackground()
{
    m_nightBackground = Background_MarrigeLayer::create();
    m_nightBackground->setLeaveCallback([this] { m_nightBackground = nullptr; });
    addChild(m_nightBackground, ZOrder::kBackground);
}

void SceneMainMenu::OnGameStart(engine::Ref* /*object*/)
{
    // OnContinueGame posts GameStart too, so a continued run also begins with its holds reset.
    ResetHold();
}

void SceneMainMenu::OnGameContinueFromPauseLayer(engine::Ref* /*object*/)
{
    if (m_isExiting && m_isExitOverPauseLayer) {
        // The exit prompt refused over the pause layer: the game stays paused under it, whose play button
        // resumes it after its count-down.
        setIsExiting(false);
        m_isExitOverPauseLayer = false;
        engine::Director::getInstance()->getActionManager()->resumeTargets(m_exitPausedTargets);
        m_exitPausedTargets.clear();
        return;
    }
    // Reached in two cases: the pause layer gives the game back, or an exit prompt opened over an
    // unpaused game is refused. In the first, m_isExiting is already false and clearing it changes
    // nothing.
    setIsExiting(false);
    setIsPaused(false);
    resumeAllActions();
    ResetHold();
}

// Accepting the offer made by OnEndWaitTimeFinish leads here before AddEndPageBtn has run, so
// neither the end page nor the run has been counted yet. That happens only when the run finally
// ends.
void SceneMainMenu::OnContinueGame(engine::Ref* /*object*/)
{
    m_fsm.SwitchState(&SceneMainMenu::Run_Normal_State);
    RemoveEndPageUi();
    RemoveEndPageBtn();
    // Posted after the switch of state, so observers of GameStart find the run phase already
    // chosen.
    engine::NotificationCenter::getInstance()->postNotification(Notification::GameStart);
    RemoveTitle();
    if (m_pauseButton) {
        m_pauseButton->setVisible(true);
    }
}

void SceneMainMenu::OnChangeSk(engine::Ref* /*object*/)
{
    // Remove before creating: CreateSunKite overwrites both members, and the old halves could then
    // no longer be reached to unspawn them. It also points the profile at the new halves.
    RemoveSunKite();
    CreateSunKite();
}

void SceneMainMenu::OnChangeMh(engine::Ref* /*object*/)
{
    // The same order as for the sun kites. The new heron starts at the top middle, wherever the
    // old one was.
    RemoveMoonHeron();
    CreateMoonHeron();
}

void SceneMainMenu::OnNeedUpdateNum(engine::Ref* /*object*/)
{
    m_endPage.UpdateFlowerCount();
}

void SceneMainMenu::OnLoveStatusComplised(engine::EventCustom* event)
{
    // The user data points at the stage number only during the dispatch: copy it.
    if (event && event->getUserData()) {
        // Without an event or user data the pending love book stays as it was.
        m_throwDirector.setLoveBookPending(*static_cast<int*>(event->getUserData()));
    }
}

} // namespace Bramblewick
