/*
 * Builds the pause overlay when the layer enters and runs it until the game continues. onEnter
 * creates the column buttons at scale 0 and a hidden count-down label, then RunStartPageBtnAction
 * spreads the buttons out. The two sound buttons flip flags in the MainCharacter profile, which
 * also decided their first pictures. The resume button leads to RunEndPageBtnAction, which swaps
 * the column for the label and starts a chain in which one tick schedules the next. The last tick
 * posts the continue notification and removes the layer.
 */
#include "Layers/PauseLayer.h"

#include <string>

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Layers/TutorialLayer.h"
#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Ref.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/LabelAtlas.h"
#include "utilities/Audio/EffectSound.h"

namespace Bramblewick {

namespace {

constexpr const char* kMusicOn = "Btn_BgMusic_On.png";
constexpr const char* kMusicOff = "Btn_BgMusic_Off.png";
constexpr const char* kEffectOn = "Btn_EffectMusic_On.png";
constexpr const char* kEffectOff = "Btn_EffectMusic_Off.png";
constexpr const char* kDayMusic = "bg.mp3";
constexpr const char* kNightMusic = "NightLoveSceneBg.mp3";
// Must equal the initial m_countDown in the header: this value gives the first text and sound,
// while the ticks count down from the member.
constexpr int kCountDownStart = 3;
constexpr float kTickTime = 1.0f;
constexpr float kGrowTime = 0.3f;
constexpr float kColumnDelay = 0.2f;

// The count-down asks for 3, 2, 1 and finally 0, so "3.mp3" down to "0.mp3" are needed.
std::string CountDownSound(int number)
{
    return std::to_string(number) + ".mp3";
}

/// Waits, then grows to full size and moves to its place in the column.
void RunColumnEntrance(engine::Node* button, const engine::Vec2& target)
{
    // Two sequences run side by side, so growing and moving share the same 0.3 seconds. Chained in
    // one sequence, the button would grow first and move afterwards.
    button->runAction(engine::Sequence::create(engine::DelayTime::create(kColumnDelay),
                                               engine::ScaleTo::create(kGrowTime, 1.0f), nullptr));
    button->runAction(engine::Sequence::create(engine::DelayTime::create(kColumnDelay),
                                               engine::MoveTo::create(kGrowTime, target), nullptr));
}

} // namespace

PauseLayer* PauseLayer::create()
{
    return engine::initAutoreleased(new PauseLayer());
}

void PauseLayer::onEnter()
{
    ModalLayer::onEnter();
    MainCharacter* profile = MainCharacter::Singleton();

    AddDimmer();

    // The profile flags say "disabled", so true selects the Off picture.
    m_musicButton =
        MakeButton(profile->getIsDisableBgMusic() ? kMusicOff : kMusicOn, "",
                   [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { touchBackGroundMusicBtnCB(s, t); });
    m_musicButton->setPosition(VisibleRect::center());
    m_musicButton->setScale(0.0f);
    addChild(m_musicButton, 1);

    m_effectButton =
        MakeButton(profile->getIsDisableEffectMusic() ? kEffectOff : kEffectOn, "",
                   [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { touchEffectMusicBtnCB(s, t); });
    m_effectButton->setPosition(VisibleRect::center());
    m_effectButton->setScale(0.0f);
    addChild(m_effectButton, 1);

    m_playButton = MakeButton("UI_PlayBtn.png", "", [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) {
        touchRestartBtnCB(s, t);
    });
    m_playButton->setPosition(VisibleRect::center());
    m_playButton->setScale(0.0f);
    addChild(m_playButton, 1);

    engine::ui::Button* tutorialButton =
        MakeButton("Btn_tutorial.png", "",
                   [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { touchTipButtonCB(s, t); });
    tutorialButton->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    tutorialButton->setPosition(VisibleRect::rightTop());
    tutorialButton->setScale(0.8f);
    addChild(tutorialButton, 1);

    // The picture is a strip of 50 by 79 cells beginning with the character '0', so the digit 3 is
    // its fourth cell.
    m_countDownLabel = engine::LabelAtlas::create(std::to_string(kCountDownStart), "flowerNumber.png", 50, 79, '0');
    m_countDownLabel->setPosition(VisibleRect::center());
    m_countDownLabel->setScale(2.0f);
    m_countDownLabel->setVisible(false);
    addChild(m_countDownLabel, 1);

    // The frozen game must not feel touches through the pause screen.
    SwallowTouches();
    // Comes last because it dereferences the three button members set above.
    RunStartPageBtnAction();
}

void PauseLayer::RunStartPageBtnAction()
{
    // The effect button stays in the centre and grows at once; its neighbours start 0.2 s later
    // and are in place after 0.5 s.
    m_effectButton->runAction(engine::ScaleTo::create(kGrowTime, 1.0f));
    const engine::Vec2 center = VisibleRect::center();
    // Halfway between the centre and the edge: with the centre at y 480 and the top at y 960, the
    // music button ends at y 720.
    RunColumnEntrance(m_musicButton, (center + VisibleRect::top()) * 0.5f);
    RunColumnEntrance(m_playButton, (center + VisibleRect::bottom()) * 0.5f);
}

void PauseLayer::touchBackGroundMusicBtnCB(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayClickSound();
    MainCharacter* profile = MainCharacter::Singleton();
    // Flipped before the branch below, which therefore reads the new state.
    profile->setIsDisableBgMusic(!profile->getIsDisableBgMusic());
    auto* audio = engine::SimpleAudioEngine::getInstance();
    if (profile->getIsDisableBgMusic()) {
        m_musicButton->loadTextureNormal(kMusicOff);
        audio->stopBackgroundMusic();
    } else {
        m_musicButton->loadTextureNormal(kMusicOn);
        audio->stopBackgroundMusic();
        // Scene index 0 gets the day music, any other index the night music; the last argument
        // makes it loop.
        audio->playBackgroundMusic(profile->getSceneIndex() == 0 ? kDayMusic : kNightMusic, true);
    }
}

void PauseLayer::touchEffectMusicBtnCB(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    // Judged before the toggle, so switching effects off still clicks.
    PlayClickSound();
    MainCharacter* profile = MainCharacter::Singleton();
    profile->setIsDisableEffectMusic(!profile->getIsDisableEffectMusic());
    m_effectButton->loadTextureNormal(profile->getIsDisableEffectMusic() ? kEffectOff : kEffectOn);
}

void PauseLayer::touchTipButtonCB(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayClickSound();
    TutorialLayer* tutorial = TutorialLayer::create();
    // Set before addChild, because the tutorial's onEnter reads the flag to decide whether its
    // close button shows at once.
    tutorial->setIsFromPauseLayer(true);
    addChild(tutorial, ZOrder::kTutorialInPause);
}

void PauseLayer::touchRestartBtnCB(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayClickSound();
    RunEndPageBtnAction();
}

// Meant to run once per layer: a second call would start a second chain of ticks on the same
// m_countDown, and the count would run too fast.
void PauseLayer::RunEndPageBtnAction()
{
    m_effectButton->setVisible(false);
    m_musicButton->setVisible(false);
    m_playButton->setVisible(false);
    m_countDownLabel->setVisible(true);
    PlayEffect(CountDownSound(kCountDownStart));
    ScheduleCountDownTick();
}

void PauseLayer::ScheduleCountDownTick()
{
    m_countDownLabel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTickTime), engine::CallFunc::create([this] { onCountDownNumber(); }), nullptr));
}

// With m_countDown at 3, the first tick shows 2, the second shows 1, and the third reaches 0,
// about three seconds after the resume button was pressed. That last tick schedules nothing more.
void PauseLayer::onCountDownNumber()
{
    --m_countDown;
    if (m_countDown > 0) {
        m_countDownLabel->setString(std::to_string(m_countDown));
        PlayEffect(CountDownSound(m_countDown));
        ScheduleCountDownTick();
        return;
    }
    PlayEffect(CountDownSound(0));
    // Posted while the layer is still in place; the removal is the last statement, so no member is
    // used after it.
    engine::NotificationCenter::getInstance()->postNotification(Notification::GameContinueFromPauseLayer);
    removeFromParent();
}

} // namespace Bramblewick
