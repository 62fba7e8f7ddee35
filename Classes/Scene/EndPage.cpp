// The end page's labels and buttons: where they fly in from, where they land, and their removal.
#include "Scene/EndPage.h"

#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Layers/AdsEndLayer.h"
#include "Layers/ModalLayer.h"
#include "VisibleRect.h"

#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystemQuad.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"

#include <string>

namespace Bramblewick {

namespace {
constexpr const char* kBackLayerName = "BackLayerColor";

// A picture of the digits from "0" up, in cells of one size.
struct Glyphs {
    const char* picture;
    int cellWidth;
    int cellHeight;
};
constexpr Glyphs kScoreGlyphs{"scoreNumber.png", 100, 200};
constexpr Glyphs kFlowerGlyphs{"flowerNumber.png", 50, 79};

// Digits only: the cells start at '0', so the value must not be negative.
engine::LabelAtlas* NumberLabel(int value, const Glyphs& glyphs)
{
    return engine::LabelAtlas::create(std::to_string(value), glyphs.picture, glyphs.cellWidth, glyphs.cellHeight, '0');
}

// Rock to 25° and back three times, then rest.
engine::Action* Wobble()
{
    // One round lasts 1.5 s, five turns of 0.2 s and a rest of 0.5 s. The angles are absolute, so
    // the rounds do not add up to a drift.
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(0.2f, 25.0f), engine::RotateTo::create(0.2f, 0.0f),
                                 engine::RotateTo::create(0.2f, 25.0f), engine::RotateTo::create(0.2f, 0.0f),
                                 engine::RotateTo::create(0.2f, 25.0f), engine::DelayTime::create(0.5f), nullptr));
}

// Takes the member's reference into a local one, which keeps the node alive until removeFromParent
// returns. A leave callback that clears the same member then finds it null already. A null member
// is left alone, so the removals can run when nothing was added.
template <typename NodeType>
void RemoveAndClear(engine::RefPtr<NodeType>& node)
{
    // Let go of it before it leaves, so that nothing reached from its leaving sees it still kept.
    if (engine::RefPtr<NodeType> kept = std::move(node)) {
        kept->removeFromParent();
    }
}

// A button may not have been added yet or may be gone already; null is skipped.
void SetVisibleIfSet(engine::Node* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

engine::ui::Button* FrameButton(const char* frameName, const EndPage::TouchHandler& handler)
{
    // PLIST makes frameName the name of a sprite frame from an atlas, not of a picture file.
    engine::ui::Button* button =
        engine::ui::Button::create(frameName, "", "", engine::ui::Widget::TextureResType::PLIST);
    button->addTouchEventListener(handler);
    return button;
}

// The three buttons of the row start together in the middle, halfway down to the bottom; two of them spread out.
struct ButtonRow {
    // Where all three buttons start and where the play button stays.
    engine::Vec2 middle;
    // How far the costume shop goes to the right and day/night to the left.
    float spread;
};

ButtonRow BottomRow()
{
    const engine::Vec2 c = VisibleRect::center();
    // In a visible area of 640 by 960 from the origin, the centre is (320, 480): the middle is
    // (320, 240) and the spread 192, so the outer buttons land at x 128 and 512.
    return {engine::Vec2(c.x, c.y - (c.y - VisibleRect::bottom().y) * 0.5f), (c.x - VisibleRect::left().x) * 0.6f};
}

// Added in the middle of the row at no size; after 0.7 s it grows to `scale` while sliding `dx` sideways.
void AddSpreadingButton(engine::Node* host, engine::ui::Button* button, int tag, const ButtonRow& row, float dx,
                        float scale)
{
    button->setPosition(row.middle);
    button->setScale(0.0f);
    host->addChild(button, ZOrder::kEndPage, tag);
    // This action and the next run side by side with equal delays and lengths, so the button grows
    // as it slides. The easing starts the slide slowly and ends it fast.
    button->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.7f),
        engine::EaseIn::create(engine::MoveTo::create(0.2f, engine::Vec2(row.middle.x + dx, row.middle.y)), 5.0f),
        nullptr));
    button->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.7f), engine::ScaleTo::create(0.2f, scale), nullptr));
}

// Where the score lands: six tenths of the way up from the centre to the top.
engine::Vec2 ScorePlace()
{
    const engine::Vec2 c = VisibleRect::center();
    // With the centre at y 480 and the top at 960 the score lands at 768.
    return engine::Vec2(c.x, c.y + (VisibleRect::top().y - c.y) * 0.6f);
}
} // namespace

// Releases the kept nodes without taking them off the host; that is the work of RemoveLabels and
// RemoveButtons.
EndPage::~EndPage()
{
    // The layers outlive the end page as the host's children: they must not call back into it.
    if (m_adsEndLayer) {
        m_adsEndLayer->setLeaveCallback(nullptr);
    }
    if (m_cover) {
        m_cover->setLeaveCallback(nullptr);
    }
}

// The score label must come before the best-score row, which measures its place from the score's
// height and scale. RemoveLabels belongs between two calls, since the members are overwritten and
// the earlier nodes would stay on the host.
void EndPage::AddLabels()
{
    // No member keeps the dimmer; RemoveLabels finds it by this name.
    m_host->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, ModalLayer::kDimmerAlpha)),
                     ZOrder::kEndPageDimmer, kBackLayerName);
    AddScoreLabel();
    AddBestScoreRow();
    AddFlowerCounter();
}

void EndPage::AddScoreLabel()
{
    const engine::Vec2 t = VisibleRect::top();
    m_scoreLabel = NumberLabel(MainCharacter::Singleton()->getScore(), kScoreGlyphs);
    m_scoreLabel->setScale(MainCharacter::Singleton()->getIsWideScreen() ? 1.2f : 1.5f);
    m_host->addChild(m_scoreLabel, ZOrder::kEndPage);
    // Starts above the top edge by its own unscaled height, waits 0.4 s and then drops into place
    // in 0.2 s.
    m_scoreLabel->setPosition(t + engine::Vec2(0.0f, m_scoreLabel->getContentSize().height));
    m_scoreLabel->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.4f), engine::MoveTo::create(0.2f, ScorePlace()), nullptr));
}

void EndPage::AddBestScoreRow()
{
    const engine::Vec2 c = VisibleRect::center();
    m_bestScoreLabel = NumberLabel(MainCharacter::Singleton()->getBestScore(), kScoreGlyphs);
    m_bestScoreTitle = engine::Sprite::createWithSpriteFrameName("bestScore.png");
    m_bestScoreLabel->setScale(0.5f);
    m_bestScoreTitle->setScale(0.5f);
    m_host->addChild(m_bestScoreLabel, ZOrder::kEndPage);
    m_host->addChild(m_bestScoreTitle, ZOrder::kEndPage);
    // Title and number meet side by side, centred, just under the score.
    const float bestWidth = m_bestScoreLabel->getContentSize().width;
    const float titleWidth = m_bestScoreTitle->getContentSize().width;
    // Both nodes are drawn at half size, so this is the drawn width of the whole pair: 250 for a
    // title of 300 and a number of 200.
    const float half = (titleWidth + bestWidth) * 0.5f;
    // Down from the score's middle by half its drawn height, then by 0.63 of the number's drawn
    // height; 0.5 would make them touch. With both labels 200 high and the score at scale 1.2,
    // that is 120 + 63 = 183.
    const float rowY = ScorePlace().y - m_scoreLabel->getContentSize().height * m_scoreLabel->getScale() * 0.5f -
                       m_bestScoreLabel->getContentSize().height * m_bestScoreLabel->getScale() * 0.63f;
    m_bestScoreLabel->setPosition(engine::Vec2(VisibleRect::right().x, rowY));
    // With the widths 300 and 200 the number's middle lands 125 - 50 = 75 right of the centre and
    // the title's 125 - 75 = 50 left of it. The number covers 25 to 125 and the title -125 to 25,
    // so they meet at 25. There is no delay: the row is in place when the score starts to drop.
    m_bestScoreLabel->runAction(
        engine::MoveTo::create(0.4f, engine::Vec2(c.x + 0.5f * half - bestWidth * 0.5f * 0.5f, rowY)));
    m_bestScoreTitle->setPosition(engine::Vec2(VisibleRect::left().x, rowY));
    m_bestScoreTitle->runAction(
        engine::MoveTo::create(0.4f, engine::Vec2(c.x - 0.5f * half + titleWidth * 0.5f * 0.5f, rowY)));
}

void EndPage::AddFlowerCounter()
{
    MainCharacter* profile = MainCharacter::Singleton();
    m_flowerIcon = engine::Sprite::createWithSpriteFrameName("UI_Item_Heart.png");
    // Anchored at its upper right corner, so that moving it to the screen's corner fits it there
    // at either scale.
    m_flowerIcon->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    m_host->addChild(m_flowerIcon, ZOrder::kEndPage);
    m_flowerIcon->setPosition(VisibleRect::rightTop() + engine::Vec2(0.0f, m_flowerIcon->getContentSize().height) -
                              engine::Vec2(10.0f, 10.0f));
    m_flowerIcon->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f),
                                                     engine::MoveTo::create(0.2f, VisibleRect::rightTop()), nullptr));
    m_flowerIcon->setScale(profile->getIsWideScreen() ? 0.5f : 0.7f);
    engine::LabelAtlas* flowers = NumberLabel(profile->getFlowerNum(), kFlowerGlyphs);
    // In the icon's own unscaled coordinates; the count takes on the icon's scale and flies in
    // with it.
    flowers->setPosition(engine::Vec2(m_flowerIcon->getContentSize().width * 0.5f - 10.0f,
                                      -flowers->getContentSize().height * 0.5f + 10.0f));
    // UpdateFlowerCount finds the number by this tag, as no member keeps it.
    m_flowerIcon->addChild(flowers, 0, Tag::kEndPageFlowerLabel);
}

void EndPage::UpdateFlowerCount()
{
    // The icon is null before AddLabels and after RemoveLabels.
    if (!m_flowerIcon) {
        return;
    }
    if (auto* label = dynamic_cast<engine::LabelAtlas*>(m_flowerIcon->getChildByTag(Tag::kEndPageFlowerLabel))) {
        label->setString(std::to_string(MainCharacter::Singleton()->getFlowerNum()));
    }
}

// The flower number goes with its icon, being a child of it.
void EndPage::RemoveLabels()
{
    if (engine::Node* dim = m_host->getChildByName(kBackLayerName)) {
        dim->removeFromParent();
    }
    RemoveAndClear(m_scoreLabel);
    RemoveAndClear(m_bestScoreLabel);
    RemoveAndClear(m_bestScoreTitle);
    RemoveAndClear(m_flowerIcon);
}

// Comes after AddLabels when the labels are shown, because the love book takes its row from the
// best-score title.
void EndPage::AddButtons(const ButtonHandlers& handlers)
{
    m_adsEndLayer = AdsEndLayer::create();
    // When the offer leaves by itself the member is cleared, so getAdsEndLayer does not return a
    // layer that is gone.
    m_adsEndLayer->setLeaveCallback([this] { m_adsEndLayer = nullptr; });
    m_host->addChild(m_adsEndLayer, ZOrder::kRewardOffer);
    AddPlayButton(handlers.play);
    AddClothesButton(handlers.clothes);
    AddLoveBookButton(handlers.loveBook);
    AddSceneButton(handlers.dayNight);
    // Only a save file says so; the button still exists and keeps its tag.
    if (MainCharacter::Singleton()->getIsDisableAds()) {
        m_sceneButton->setVisible(false);
    }
}

void EndPage::AddPlayButton(const TouchHandler& handler)
{
    m_playButton = FrameButton("UI_PlayBtn.png", handler);
    m_playButton->setPosition(BottomRow().middle);
    m_playButton->setScale(0.0f);
    m_host->addChild(m_playButton, ZOrder::kEndPage, Tag::kEndPagePlayButton);
    // Grows in place from 0.4 s to 0.7 s, just before the other two start to spread out.
    m_playButton->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.4f), engine::ScaleTo::create(0.3f, 0.8f), nullptr));
}

void EndPage::AddClothesButton(const TouchHandler& handler)
{
    const ButtonRow row = BottomRow();
    m_clothesButton = FrameButton("BtnClothes.png", handler);
    AddSpreadingButton(m_host, m_clothesButton, Tag::kEndPageClothesButton, row, row.spread, 1.0f);
    // The first pulse waits 1.0 s, and the button has finished growing at 0.9 s, so the two
    // scalings do not fight over the same value.
    m_clothesButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(1.0f), engine::ScaleTo::create(0.2f, 1.2f),
                                 engine::ScaleTo::create(0.2f, 1.0f), nullptr)));

    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("new.png");
    // Near the button's upper right corner. As a child the badge slides, pulses and hides with the
    // button.
    badge->setPosition(
        engine::Vec2(m_clothesButton->getContentSize().width * 0.8f, m_clothesButton->getContentSize().height * 0.8f));
    m_clothesButton->addChild(badge);
    badge->runAction(Wobble());
}

void EndPage::AddLoveBookButton(const TouchHandler& handler)
{
    // Beside the best-score title, on its row.
    const float y = m_bestScoreTitle ? m_bestScoreTitle->getPositionY() : BottomRow().middle.y;
    const float titleWidth = m_bestScoreTitle ? m_bestScoreTitle->getContentSize().width : 0.0f;
    const engine::Vec2 place = engine::Vec2(VisibleRect::center().x, y) - engine::Vec2(titleWidth * 0.6f, 0.0f);

    m_loveBookButton = FrameButton("Btn_LoveBook.png", handler);
    m_loveBookButton->setPosition(place);
    m_host->addChild(m_loveBookButton, ZOrder::kEndPage);
    m_loveBookButton->runAction(Wobble());

    // A child of the host, not of the button: it does not wobble, has its own z-order and has to
    // be removed separately.
    m_loveBookEffect = engine::ParticleSystemQuad::create("LoveBookHeartSfx.plist");
    m_loveBookEffect->setPosition(place);
    m_host->addChild(m_loveBookEffect, ZOrder::kLoveBookGlow);
}

void EndPage::AddSceneButton(const TouchHandler& handler)
{
    const ButtonRow row = BottomRow();
    m_sceneButton = FrameButton("Btn_sceneBg.png", handler);
    // The negative spread sends it left, opposite the costume shop.
    AddSpreadingButton(m_host, m_sceneButton, Tag::kEndPageSceneButton, row, -row.spread, 1.2f);
}

// The cover is left as it is; only Cover, Uncover or the page's own leaving changes it.
void EndPage::RemoveButtons()
{
    RemoveAndClear(m_adsEndLayer);
    RemoveAndClear(m_playButton);
    RemoveAndClear(m_clothesButton);
    RemoveAndClear(m_sceneButton);
    RemoveAndClear(m_loveBookButton);
    RemoveAndClear(m_loveBookEffect);
}

void EndPage::Cover(engine::Layer* page)
{
    // An earlier page that leaves later would otherwise clear the pointer to the new one.
    if (m_cover) {
        m_cover->setLeaveCallback(nullptr);
    }
    m_cover = page;
    if (m_cover) {
        // The pointer does not keep the page alive, so it must be cleared when the page leaves.
        // That alone does not bring the buttons back; Uncover does. A null page hides the buttons
        // too.
        m_cover->setLeaveCallback([this] { m_cover = nullptr; });
    }
    SetButtonsVisible(false);
}

void EndPage::Uncover()
{
    if (m_cover) {
        // The page may leave after this, and its leaving then no longer concerns the end page.
        m_cover->setLeaveCallback(nullptr);
        m_cover = nullptr;
    }
    SetButtonsVisible(true);
}

// The love book, its effect and the reward offer are not touched and stay as they are under a
// cover.
void EndPage::SetButtonsVisible(bool visible)
{
    SetVisibleIfSet(m_playButton, visible);
    SetVisibleIfSet(m_clothesButton, visible);
    SetVisibleIfSet(m_sceneButton, visible);
}

} // namespace Bramblewick
