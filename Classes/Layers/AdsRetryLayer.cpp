#include "Layers/AdsRetryLayer.h"

#include "Common/GameEvents.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "VisibleRect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "utilities/Audio/EffectSound.h"

namespace Bramblewick {

namespace {
using engine::ui::Widget;
}

AdsRetryLayer* AdsRetryLayer::create()
{
    return engine::initAutoreleased(new AdsRetryLayer());
}

void AdsRetryLayer::onEnter()
{
    engine::Layer::onEnter();

    const engine::Vec2 centre = VisibleRect::center();
    const engine::Vec2 bottom = VisibleRect::bottom();
    const float rowY = centre.y - (centre.y - bottom.y) * 0.5f;

    m_cancelButton = engine::ui::Button::create("BtnReturn.png");
    m_cancelButton->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { touchCancelBtnCB(sender, type); });
    m_cancelButton->setPosition(engine::Vec2((centre.x + VisibleRect::left().x) * 0.5f, rowY));
    addChild(m_cancelButton, 1);

    m_playButton = engine::ui::Button::create("UI_PlayBtn.png");
    m_playButton->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { touchOkBtnCB(sender, type); });
    m_playButton->setPosition(engine::Vec2((centre.x + VisibleRect::right().x) * 0.5f, rowY));
    m_playButton->setScale(0.8f);
    addChild(m_playButton, 1);

    m_banner = engine::Sprite::create("EndPage_AdsBanner_Banner.png");
    m_banner->setPosition(engine::Vec2(centre.x, bottom.y + (centre.y - bottom.y) * 0.9f));
    const float bannerWidth = m_banner->getContentSize().width;
    if (bannerWidth > 0.0f)
        m_banner->setScaleX((VisibleRect::right().x - VisibleRect::left().x) / bannerWidth);
    addChild(m_banner, 0);

    m_restartTip = engine::Sprite::create(MainCharacter::LocalizedPicture("EndPage_AdsRestartTip"));
    m_restartTip->setPosition(m_banner->getPosition());
    addChild(m_restartTip, 1);

    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { OnPopUpAdsFinished(object); }, Notification::AdsDismissedPopUp);
}

void AdsRetryLayer::onExit()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, Notification::AdsDismissedPopUp);
    engine::Layer::onExit();
}

void AdsRetryLayer::touchCancelBtnCB(engine::Ref*, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED)
        return;
    PlayClickSound();
    // The flag is down before the scene hears the refusal, so its end page never offers to continue again.
    MainCharacter::Singleton()->setIsGameRetied(true);
    PostAndLeave(Notification::WillNotContinueGame);
}

void AdsRetryLayer::touchOkBtnCB(engine::Ref*, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED)
        return;
    PlayClickSound();
    AdsLogic::Singleton()->PopUpPopUpAdds();
}

void AdsRetryLayer::PostAndLeave(const char* notification)
{
    // Whoever hears it may let go of the page; it stays alive until it has removed itself.
    const engine::RefPtr<AdsRetryLayer> self(this);
    engine::NotificationCenter::getInstance()->postNotification(notification);
    removeFromParent();
}

void AdsRetryLayer::OnPopUpAdsFinished(engine::Ref*)
{
    MainCharacter::Singleton()->setIsGameRetied(true);
    PostAndLeave(Notification::ContinueGame);
}

} // namespace Bramblewick
