// The end page: labels, the continue page or the buttons, the end-page count and the difficulty counters.
#include "Scene/SceneMainMenu.h"

#include "Scene/DifficultyCounters.h"
#include "Scene/GameEvents.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "VisibleRect.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LayerColor.h"
#include "engine/events/NotificationCenter.h"
#include "engine/effects/ParticleSystemQuad.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace Bramblewick {

namespace {
constexpr int kPlayButtonTag = 100;
constexpr int kClothesButtonTag = 101;
constexpr int kSceneButtonTag = 102;
constexpr int kFlowerLabelTag = 1;
constexpr const char* kBackLayerName = "BackLayerColor";

engine::LabelAtlas* NumberLabel(int value, const char* glyphs, int cellWidth, int cellHeight) {
    return engine::LabelAtlas::create(std::to_string(value), glyphs, cellWidth, cellHeight, '0');
}

// Rock to 25° and back three times, then rest.
engine::Action* Wobble() {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(0.2f, 25.0f), engine::RotateTo::create(0.2f, 0.0f), engine::RotateTo::create(0.2f, 25.0f),
        engine::RotateTo::create(0.2f, 0.0f), engine::RotateTo::create(0.2f, 25.0f), engine::DelayTime::create(0.5f),
        nullptr));
}

template <typename NodeType>
void RemoveAndClear(NodeType*& node) {
    if (node) {
        node->removeFromParent();
        node = nullptr;
    }
}

engine::ui::Button* FrameButton(const char* frameName) {
    return engine::ui::Button::create(frameName, "", "", engine::ui::Widget::TextureResType::PLIST);
}
} // namespace

void SceneMainMenu::OnSkEnd(engine::Ref* /*object*/) {
    if (!m_fsm.IsCurrentState(&SceneMainMenu::End_State)) {
        m_fsm.SwitchState(&SceneMainMenu::End_State);
    }
}

void SceneMainMenu::OnEndWaitTimeFinish() {
    AddEndPageUi();
    if (!MainCharacter::Singleton()->getIsGameRetied()) {
        OpenContinuePage();
        return;
    }
    OnWillNotContinueGame(nullptr);
}

void SceneMainMenu::OnWillNotContinueGame(engine::Ref* /*object*/) {
    AddEndPageBtn();
    MainCharacter* profile = MainCharacter::Singleton();
    if (profile->getIsNeedTutorial() && profile->getBestScore() != 0) {
        profile->setIsNeedTutorial(false);
        m_luckWheelOnNextPlay = true;
    }
}

void SceneMainMenu::AddEndPageUi() {
    MainCharacter* profile = MainCharacter::Singleton();
    engine::NotificationCenter::getInstance()->postNotification(Notification::ShowEndpage);
    PlayEffect("endScoreShow.mp3");

    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 179));
    addChild(dim, 99, kBackLayerName);

    const engine::Vec2 c = VisibleRect::center();
    const engine::Vec2 t = VisibleRect::top();

    m_scoreLabel = NumberLabel(profile->getScore(), "scoreNumber.png", 100, 200);
    m_scoreLabel->setScale(profile->getIsWideScreen() ? 1.2f : 1.5f);
    addChild(m_scoreLabel, 100);
    const engine::Vec2 scorePlace(c.x, c.y + (t.y - c.y) * 0.6f);
    m_scoreLabel->setPosition(t + engine::Vec2(0.0f, m_scoreLabel->getContentSize().height));
    m_scoreLabel->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.4f), engine::MoveTo::create(0.2f, scorePlace), nullptr));

    m_bestScoreLabel = NumberLabel(profile->getBestScore(), "scoreNumber.png", 100, 200);
    m_bestScoreTitle = engine::Sprite::createWithSpriteFrameName("bestScore.png");
    m_bestScoreLabel->setScale(0.5f);
    m_bestScoreTitle->setScale(0.5f);
    addChild(m_bestScoreLabel, 100);
    addChild(m_bestScoreTitle, 100);
    const float bestWidth = m_bestScoreLabel->getContentSize().width;
    const float titleWidth = m_bestScoreTitle->getContentSize().width;
    const float half = (titleWidth + bestWidth) * 0.5f;
    const float rowY = scorePlace.y -
                       m_scoreLabel->getContentSize().height * m_scoreLabel->getScale() * 0.5f -
                       m_bestScoreLabel->getContentSize().height * m_bestScoreLabel->getScale() * 0.63f;
    m_bestScoreLabel->setPosition(engine::Vec2(VisibleRect::right().x, rowY));
    m_bestScoreLabel->runAction(
        engine::MoveTo::create(0.4f, engine::Vec2(c.x + 0.5f * half - bestWidth * 0.5f * 0.5f, rowY)));
    m_bestScoreTitle->setPosition(engine::Vec2(VisibleRect::left().x, rowY));
    m_bestScoreTitle->runAction(
        engine::MoveTo::create(0.4f, engine::Vec2(c.x - 0.5f * half + titleWidth * 0.5f * 0.5f, rowY)));

    m_flowerIcon = engine::Sprite::createWithSpriteFrameName("UI_Item_Heart.png");
    m_flowerIcon->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    addChild(m_flowerIcon, 100);
    m_flowerIcon->setPosition(VisibleRect::rightTop() + engine::Vec2(0.0f, m_flowerIcon->getContentSize().height) -
                              engine::Vec2(10.0f, 10.0f));
    m_flowerIcon->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f),
                                                     engine::MoveTo::create(0.2f, VisibleRect::rightTop()), nullptr));
    m_flowerIcon->setScale(profile->getIsWideScreen() ? 0.5f : 0.7f);
    engine::LabelAtlas* flowers = NumberLabel(profile->getFlowerNum(), "flowerNumber.png", 50, 79);
    flowers->setPosition(engine::Vec2(m_flowerIcon->getContentSize().width * 0.5f - 10.0f,
                                      -flowers->getContentSize().height * 0.5f + 10.0f));
    m_flowerIcon->addChild(flowers, 0, kFlowerLabelTag);
}

void SceneMainMenu::AddEndPageBtn() {
    MainCharacter* profile = MainCharacter::Singleton();

    profile->setEndPageShowTime(profile->getEndPageShowTime() + 1);
    if (profile->getBestScore() >= 21 && profile->getEndPageShowTime() % 3 == 0) {
        RequestPopUpAd();
    }

    DifficultyCounters::CountRun(*profile);

    if (!profile->getIsDisableEffectMusic()) {
        runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                           engine::CallFunc::create([this] { AddEndPageBtnSound(); }), nullptr));
    }

    OpenRewardOfferPage();

    const engine::Vec2 c = VisibleRect::center();
    const float y0 = c.y - (c.y - VisibleRect::bottom().y) * 0.5f;
    const float dx = (c.x - VisibleRect::left().x) * 0.6f;

    m_playButton = FrameButton("UI_PlayBtn.png");
    m_playButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { touchStarButtonCB(sender, type); });
    m_playButton->setPosition(engine::Vec2(c.x, y0));
    m_playButton->setScale(0.0f);
    addChild(m_playButton, 100, kPlayButtonTag);
    m_playButton->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.4f), engine::ScaleTo::create(0.3f, 0.8f), nullptr));

    m_clothesButton = FrameButton("BtnClothes.png");
    m_clothesButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { touchClothesButtonCB(sender, type); });
    m_clothesButton->setPosition(engine::Vec2(c.x, y0));
    m_clothesButton->setScale(0.0f);
    addChild(m_clothesButton, 100, kClothesButtonTag);
    m_clothesButton->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.7f),
        engine::EaseIn::create(engine::MoveTo::create(0.2f, engine::Vec2(c.x + dx, y0)), 5.0f), nullptr));
    m_clothesButton->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.7f), engine::ScaleTo::create(0.2f, 1.0f), nullptr));
    m_clothesButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(1.0f), engine::ScaleTo::create(0.2f, 1.2f),
                                 engine::ScaleTo::create(0.2f, 1.0f), nullptr)));

    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("new.png");
    badge->setPosition(engine::Vec2(m_clothesButton->getContentSize().width * 0.8f,
                                    m_clothesButton->getContentSize().height * 0.8f));
    m_clothesButton->addChild(badge);
    badge->runAction(Wobble());

    m_loveBookButton = FrameButton("Btn_LoveBook.png");
    m_loveBookButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { touchLoveBookButtonCB(sender, type); });
    const engine::Vec2 bookPlace =
        engine::Vec2(c.x, m_bestScoreTitle ? m_bestScoreTitle->getPositionY() : y0) -
        engine::Vec2((m_bestScoreTitle ? m_bestScoreTitle->getContentSize().width : 0.0f) * 0.6f, 0.0f);
    m_loveBookButton->setPosition(bookPlace);
    addChild(m_loveBookButton, 100);
    m_loveBookButton->runAction(Wobble());

    m_loveBookEffect = engine::ParticleSystemQuad::create("LoveBookHeartSfx.plist");
    m_loveBookEffect->setPosition(bookPlace);
    addChild(m_loveBookEffect, 101);

    m_sceneButton = FrameButton("Btn_sceneBg.png");
    m_sceneButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { touchDisableAdsBtnCB(sender, type); });
    m_sceneButton->setPosition(engine::Vec2(c.x, y0));
    m_sceneButton->setScale(0.0f);
    addChild(m_sceneButton, 100, kSceneButtonTag);
    m_sceneButton->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.7f),
        engine::EaseIn::create(engine::MoveTo::create(0.2f, engine::Vec2(c.x - dx, y0)), 5.0f), nullptr));
    m_sceneButton->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.7f), engine::ScaleTo::create(0.2f, 1.2f), nullptr));

    if (profile->getIsDisableAds()) {
        m_sceneButton->setVisible(false);
    }
}

void SceneMainMenu::AddEndPageBtnSound() {
    PlayEffect("btnSpread.mp3");
}

void SceneMainMenu::RemoveEndPageUi() {
    if (engine::Node* dim = getChildByName(kBackLayerName)) {
        dim->removeFromParent();
    }
    RemoveAndClear(m_scoreLabel);
    RemoveAndClear(m_bestScoreLabel);
    RemoveAndClear(m_bestScoreTitle);
    RemoveAndClear(m_flowerIcon);
}

void SceneMainMenu::RemoveEndPageBtn() {
    RemoveAndClear(m_adsEndLayer);
    RemoveAndClear(m_playButton);
    RemoveAndClear(m_clothesButton);
    RemoveAndClear(m_sceneButton);
    RemoveAndClear(m_loveBookButton);
    RemoveAndClear(m_loveBookEffect);
}

} // namespace Bramblewick
