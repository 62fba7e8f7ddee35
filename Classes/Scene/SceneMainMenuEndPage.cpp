// The end of a run: when the end page comes, what it counts, and the continue offer before its buttons.
#include "Scene/SceneMainMenu.h"

#include "Common/GameEvents.h"
#include "Scene/DifficultyCounters.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"

#include "engine/actions/Actions.h"
#include "engine/events/NotificationCenter.h"

namespace Bramblewick {

void SceneMainMenu::OnSkEnd(engine::Ref* /*object*/)
{
    // A repeated notification for the same end is ignored, so End_State is not entered a second
    // time while it is current.
    if (!m_fsm.IsCurrentState(&SceneMainMenu::End_State)) {
        m_fsm.SwitchState(&SceneMainMenu::End_State);
    }
}

void SceneMainMenu::OnEndWaitTimeFinish()
{
    // The score labels come first in either case. A run not yet retried gets the continue offer,
    // and the buttons wait for its answer: OnContinueGame takes the labels away,
    // OnWillNotContinueGame adds the buttons. A run already retried goes straight to the buttons.
    AddEndPageUi();
    if (!MainCharacter::Singleton()->getIsGameRetied()) {
        OpenContinuePage();
        return;
    }
    OnWillNotContinueGame(nullptr);
}

void SceneMainMenu::OnWillNotContinueGame(engine::Ref* /*object*/)
{
    AddEndPageBtn();
    MainCharacter* profile = MainCharacter::Singleton();
    // The tutorial counts as done once a best score other than 0 exists. A player whose best is
    // still 0 keeps the tutorial for the next run.
    if (profile->getIsNeedTutorial() && profile->getBestScore() != 0) {
        profile->setIsNeedTutorial(false);
        m_luckWheelOnNextPlay = true;
    }
}

void SceneMainMenu::AddEndPageUi()
{
    engine::NotificationCenter::getInstance()->postNotification(Notification::ShowEndpage);
    PlayEffect("endScoreShow.mp3");
    m_endPage.AddLabels();
}

void SceneMainMenu::AddEndPageBtn()
{
    CountEndPage();
    DifficultyCounters::CountRun(*MainCharacter::Singleton());
    ScheduleButtonSpreadSound();
    m_endPage.AddButtons(EndPageButtonHandlers());
}

void SceneMainMenu::CountEndPage()
{
    // Once the best score has reached 21, every third end page brings a pop-up ad.
    constexpr int kPopUpAdBestScore = 21;
    constexpr unsigned kEndPagesPerPopUpAd = 3;
    MainCharacter* profile = MainCharacter::Singleton();
    // Raised before the test, and also while the best score is below 21. If the count goes from 5
    // to 6 as the best score first reaches 21, that very page asks for an ad; the next is at 9.
    profile->setEndPageShowTime(profile->getEndPageShowTime() + 1);
    if (profile->getBestScore() >= kPopUpAdBestScore && profile->getEndPageShowTime() % kEndPagesPerPopUpAd == 0) {
        RequestPopUpAd();
    }
}

void SceneMainMenu::ScheduleButtonSpreadSound()
{
    constexpr float kButtonSpreadSoundDelay = 0.5f;
    if (!MainCharacter::Singleton()->getIsDisableEffectMusic()) {
        // Runs as an action of the scene, so a freeze within the half second holds the sound back
        // until the resume.
        runAction(engine::Sequence::create(engine::DelayTime::create(kButtonSpreadSoundDelay),
                                           engine::CallFunc::create([this] { AddEndPageBtnSound(); }), nullptr));
    }
}

EndPage::ButtonHandlers SceneMainMenu::EndPageButtonHandlers()
{
    using TouchType = engine::ui::Widget::TouchEventType;
    // Matched to the handler fields by position. All four take the same arguments, so a changed
    // order would still compile and give buttons each other's actions.
    return {[this](engine::Ref* sender, TouchType type) { touchStarButtonCB(sender, type); },
            [this](engine::Ref* sender, TouchType type) { touchClothesButtonCB(sender, type); },
            [this](engine::Ref* sender, TouchType type) { touchLoveBookButtonCB(sender, type); },
            [this](engine::Ref* sender, TouchType type) { touchDisableAdsBtnCB(sender, type); }};
}

void SceneMainMenu::AddEndPageBtnSound()
{
    PlayEffect("btnSpread.mp3");
}

void SceneMainMenu::RemoveEndPageUi()
{
    m_endPage.RemoveLabels();
}

void SceneMainMenu::RemoveEndPageBtn()
{
    m_endPage.RemoveButtons();
}

} // namespace Bramblewick
