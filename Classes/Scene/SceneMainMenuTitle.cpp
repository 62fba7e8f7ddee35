// The title, the play button and the start of a run.
#include "Scene/SceneMainMenu.h"

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Layers/TutorialLayer.h"
#include "VisibleRect.h"

#include "engine/actions/Actions.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace Bramblewick {

namespace {
// Fade out at once, wait, slide down past the target and settle on it.
engine::FiniteTimeAction* SlideIn(float delay, const engine::Vec2& target)
{
    // The zero-length fade hides the sprite while it waits, so a separate fade-in with the same
    // delay must run beside this action. The slide overshoots by 50 pixels and comes back, ending
    // 0.7 seconds after the delay.
    return engine::Sequence::create(engine::FadeOut::create(0.0f), engine::DelayTime::create(delay),
                                    engine::MoveTo::create(0.5f, target - engine::Vec2(0.0f, 50.0f)),
                                    engine::MoveTo::create(0.2f, target), nullptr);
}
} // namespace

void SceneMainMenu::AddTitle()
{
    // One title at a time: a second call does nothing until RemoveTitle has cleared the pointer.
    if (m_titleNode) {
        return;
    }
    m_titleNode = engine::Node::create();
    m_titleNode->setPosition(VisibleRect::top() + engine::Vec2(0.0f, 360.0f));
    addChild(m_titleNode, ZOrder::kTitle);

    const engine::Vec2 screenTarget(VisibleRect::center().x,
                                    VisibleRect::center().y + (VisibleRect::top().y - VisibleRect::center().y) * 0.2f);
    // The node sits 360 above the top edge, so the sprites start off screen and need their goal in
    // the node's own coordinates. With a visible height of 960 from 0, the goal is 480 + 480 × 0.2
    // = 576. The conversion comes after addChild because it depends on the node's place in the
    // scene.
    const engine::Vec2 target = m_titleNode->convertToNodeSpace(screenTarget);
    // Builds a new action on each call, because the three sequences below each need their own.
    auto titleSound = [this] { return engine::CallFunc::create([this] { OnTitleNeedSound(); }); };

    engine::Sprite* card = engine::Sprite::createWithSpriteFrameName("title_bg.png");
    m_titleNode->addChild(card, 1);
    card->runAction(SlideIn(1.0f, target));
    // Runs alongside the slide; both wait 1 second, so the card turns visible as it starts to
    // move.
    card->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.0f), titleSound(), engine::FadeIn::create(0.5f), nullptr));

    const std::string name = MainCharacter::LocalizedPicture("title_name");
    engine::Sprite* gameName = engine::Sprite::createWithSpriteFrameName(name);
    m_titleNode->addChild(gameName, 3);
    // Starts 0.2 seconds after the card and lies above it, as its z-order of 3 is the highest in
    // the title.
    gameName->runAction(SlideIn(1.2f, target));
    gameName->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.2f), titleSound(), engine::FadeIn::create(0.5f), nullptr));

    engine::Sprite* ring = engine::Sprite::createWithSpriteFrameName("title_ring.png");
    ring->setPosition(engine::Vec2(120.0f, 0.0f));
    m_titleNode->addChild(ring, 2);
    // The wait of 1.5 seconds and the move of 0.5 end at 2 seconds, and only then does the play
    // button appear. A change to these times also moves the moment at which a run can be started.
    ring->runAction(engine::Sequence::create(engine::FadeOut::create(0.0f), engine::DelayTime::create(1.5f),
                                             titleSound(), engine::FadeIn::create(0.0f),
                                             engine::MoveTo::create(0.5f, target + engine::Vec2(120.0f, -180.0f)),
                                             engine::CallFunc::create([this] { OnTitleFinish(); }), nullptr));

    engine::Sprite* light = engine::Sprite::createWithSpriteFrameName("title_light.png");
    light->setPosition(target);
    light->setScale(0.0f);
    m_titleNode->addChild(light, 0);
    // Waits until the ring has landed at 2 seconds, then pulses behind the other sprites. The last
    // step is a fade-in, so the light stays on.
    light->runAction(engine::Sequence::create(engine::ScaleTo::create(0.0f, 2.0f), engine::FadeOut::create(0.0f),
                                              engine::DelayTime::create(2.0f), engine::FadeIn::create(1.0f),
                                              engine::FadeOut::create(1.0f), engine::FadeIn::create(1.0f),
                                              engine::FadeOut::create(1.0f), engine::FadeIn::create(1.0f), nullptr));
}

void SceneMainMenu::OnTitleNeedSound()
{
    PlayEffect("LOGO1.mp3");
}

void SceneMainMenu::OnTitleFinish()
{
    PlayEffect("showStartBtn.mp3");
    auto* playButton = engine::ui::Button::create("UI_PlayBtn.png", "", "", engine::ui::Widget::TextureResType::PLIST);
    playButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { touchStarButtonCB(sender, type); });
    // Halfway between the centre and the bottom edge: with the centre at 480 and the bottom at 0
    // the button is at 240.
    playButton->setPosition(engine::Vec2(
        VisibleRect::center().x, VisibleRect::center().y - (VisibleRect::center().y - VisibleRect::bottom().y) * 0.5f));
    playButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.3f, 0.9f),
                                 engine::ScaleTo::create(0.1f, 1.0f), engine::DelayTime::create(1.0f), nullptr)));
    addChild(playButton, ZOrder::kTitle);
    // Kept with the end page's buttons, whose removal takes it away when the run starts.
    m_endPage.KeepPlayButton(playButton);
}

void SceneMainMenu::RemoveTitle()
{
    // Can be called again without harm. After the luck wheel or the tutorial the title is already
    // gone when RunStartLogic asks for its removal.
    if (!m_titleNode) {
        return;
    }
    m_titleNode->removeFromParent();
    m_titleNode = nullptr;
}

// Chooses between three ways into a run: through the luck wheel, through the tutorial or straight
// away. The wheel is checked first, and its finish leads directly to RunStartLogic, so that play
// does not pass through the tutorial check.
void SceneMainMenu::touchStarButtonCB(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    PlayClickSound();
    if (m_luckWheelOnNextPlay) {
        // Cleared at once, so the wheel comes up for one play only.
        m_luckWheelOnNextPlay = false;
        OpenLuckWheel(true);
        RemoveEndPageUi();
        RemoveEndPageBtn();
        RemoveTitle();
        // Registered only while this wheel is open, so a wheel opened in another way does not
        // start a run through this handler.
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref* object) { OnLuckCircleFinish(object); }, Notification::LuckCircleFinish);
    } else if (MainCharacter::Singleton()->getIsNeedTutorial()) {
        // The run is not started here; OnTutorialFinish does that later.
        addChild(TutorialLayer::create(), ZOrder::kTutorial);
        RemoveEndPageUi();
        RemoveEndPageBtn();
        RemoveTitle();
    } else {
        RunStartLogic();
    }
}

void SceneMainMenu::OnLuckCircleFinish(engine::Ref* /*object*/)
{
    RunStartLogic();
    // Ends the registration made by the play button, so a later wheel does not start another run.
    engine::NotificationCenter::getInstance()->removeObserver(this, Notification::LuckCircleFinish);
}

void SceneMainMenu::OnTutorialFinish(engine::Ref* /*object*/)
{
    RunStartLogic();
}

void SceneMainMenu::RunStartLogic()
{
    // Leaving the old state runs its destructor step, which shows the right part again after the
    // title or clears the remaining items after a finished run.
    m_fsm.SwitchState(&SceneMainMenu::Run_Easy_State);
    RemoveEndPageUi();
    RemoveEndPageBtn();
    // The score is reset before the notifications go out, so their observers read 0 and not the
    // last run's score.
    MainCharacter::Singleton()->setScore(0);
    MainCharacter::Singleton()->setIsGameRetied(false);
    engine::NotificationCenter::getInstance()->postNotification(Notification::GameStart);
    engine::NotificationCenter::getInstance()->postNotification(Notification::NeedUpdateNum);
    RemoveTitle();
    // End_State hides the button, so each new run has to show it again.
    if (m_pauseButton) {
        m_pauseButton->setVisible(true);
    }
}

} // namespace Bramblewick
