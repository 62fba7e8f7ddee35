#include "Layers/AdsEndLayer.h"

#include "Common/GameEvents.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/CharacterLogic/SaturatingAdd.h"
#include "Layers/RewardAnimation.h"
#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/core/Ref.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "utilities/Audio/EffectSound.h"

namespace Bramblewick {

namespace {
using engine::ui::Widget;

constexpr float kSlideSeconds = 0.5f;

/// Fades in from nothing while it slides.
engine::Action* FadeInFromNothing(float seconds)
{
    return engine::Sequence::create(engine::FadeOut::create(0.0f), engine::FadeIn::create(seconds), nullptr);
}
} // namespace

AdsEndLayer* AdsEndLayer::create()
{
    return engine::initAutoreleased(new AdsEndLayer());
}

void AdsEndLayer::onEnter()
{
    engine::Layer::onEnter();

    m_banner = engine::Sprite::create("EndPage_AdsBanner.png");
    m_priceTip = engine::Sprite::create(MainCharacter::LocalizedPicture("EndPage_AdsPriceTip"));

    const float visibleWidth = VisibleRect::right().x - VisibleRect::left().x;
    const engine::Size bannerSize = m_banner->getContentSize();
    if (bannerSize.width > 0.0f)
        m_banner->setScaleX(visibleWidth / bannerSize.width);

    const engine::Vec2 centre = VisibleRect::center();
    const engine::Vec2 row(centre.x, centre.y - (centre.y - VisibleRect::bottom().y) * 0.08f);
    const float halfBanner = bannerSize.width * 0.5f;
    const float halfTip = m_priceTip->getContentSize().width * 0.5f;

    // The banner comes in from the right, the tip from the left.
    m_banner->setPosition(engine::Vec2(VisibleRect::right().x + halfBanner, row.y));
    addChild(m_banner, 0);
    m_banner->runAction(FadeInFromNothing(kSlideSeconds));
    m_banner->runAction(engine::MoveTo::create(kSlideSeconds, row));

    m_priceTip->setPosition(engine::Vec2(VisibleRect::left().x - halfBanner, row.y));
    addChild(m_priceTip, 1);
    m_priceTip->runAction(FadeInFromNothing(kSlideSeconds));
    m_priceTip->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(VisibleRect::left().x + halfTip, row.y)));

    m_watchButton = engine::ui::Button::create("FlowerIncrease.png");
    m_watchButton->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { touchSeeAdsBtnCB(sender, type); });
    m_watchButton->setScale(0.0f);
    m_watchButton->setPosition(row + engine::Vec2(halfTip, -0.11f * bannerSize.height));
    addChild(m_watchButton, 1);
    m_watchButton->runAction(engine::Sequence::create(engine::DelayTime::create(kSlideSeconds),
                                                      engine::ScaleTo::create(0.5f, 1.0f), nullptr));
    m_watchButton->runAction(engine::Sequence::create(engine::DelayTime::create(kSlideSeconds),
                                                      engine::FadeOut::create(0.0f), engine::FadeIn::create(0.5f),
                                                      nullptr));
}

void AdsEndLayer::onExit()
{
    engine::Layer::onExit();
    engine::NotificationCenter::getInstance()->removeObserver(this, Notification::AdsDismissedPopUp);
}

void AdsEndLayer::touchSeeAdsBtnCB(engine::Ref*, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED)
        return;
    PlayClickSound();
    AdsLogic::Singleton()->PopUpPopUpAdds();
    // The centre keeps one registration per observer and name: later presses add no second reward.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { OnPopUpAdsFinished(object); }, Notification::AdsDismissedPopUp);
}

void AdsEndLayer::OnPopUpAdsFinished(engine::Ref*)
{
    PlayEffect(kFlowerRewardSound);
    RunFlowerRewardAnimation(this, [this](engine::Node* node) { FinishRewardAction(node); });
    MainCharacter* profile = MainCharacter::Singleton();
    profile->setFlowerNum(SaturatingAdd(profile->getFlowerNum(), kRewardFlowers));
    engine::NotificationCenter::getInstance()->postNotification(Notification::NeedUpdateNum);
}

void AdsEndLayer::FinishRewardAction(engine::Node* node)
{
    node->removeFromParent();
}

} // namespace Bramblewick
