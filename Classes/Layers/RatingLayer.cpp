/*
 * Supplies the rating card for the construction in PromptLayer. BuildCard lays out the pictures
 * and both buttons around the container's origin and names the reward picture, which AfterPopIn
 * looks up to shift the whole card. Both answers remove the layer, but accepting first stores the
 * rated flag and opens the store page.
 */
#include "Layers/RatingLayer.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/nodes/Sprite.h"
#include "utilities/Audio/EffectSound.h"

namespace Bramblewick {

RatingLayer* RatingLayer::create()
{
    return engine::initAutoreleased(new RatingLayer());
}

// A build that does not define the macro fails to compile here.
const char* RatingLayer::StoreUrl()
{
    return PONDLIGHT_STORE_URL;
}

float RatingLayer::BuildCard(engine::Node* container)
{
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("Sprite_Rate_Bg.png");
    background->setScale(1.1f);
    container->addChild(background, 0);
    // Content size ignores the 1.1 scale set above, so the offsets below and the returned width
    // refer to the unscaled picture.
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;

    engine::Sprite* caption =
        engine::Sprite::createWithSpriteFrameName(MainCharacter::LocalizedPicture("Sprite_Rate_Bg_Text"));
    caption->setPosition(engine::Vec2(15.0f, h * 0.2f));
    container->addChild(caption, 1);

    AddButton(container, MainCharacter::LocalizedPicture("Btn_willnotrate_normal"), "",
              engine::Vec2(-w * 0.23f, -h * 0.35f), 1.2f, &PromptLayer::onDisAgreenBtnPressed);
    AddButton(container, MainCharacter::LocalizedPicture("Btn_rate_normal"),
              MainCharacter::LocalizedPicture("Btn_rate_press"), engine::Vec2(w * 0.23f, -h * 0.32f), 1.1f,
              &PromptLayer::onAgreenBtnPressed);

    engine::Sprite* reward = engine::Sprite::createWithSpriteFrameName("RateLayer_Reward_Pic.png");
    reward->setName(kRewardPicture);
    reward->setPosition(engine::Vec2(w * 0.33f, -h * 0.6f));
    container->addChild(reward, 2);

    // Just left of the reward picture.
    engine::Sprite* rewardText =
        engine::Sprite::createWithSpriteFrameName(MainCharacter::LocalizedPicture("RateLayer_Reward_Text"));
    // Half of both widths separates the two centres, so the edges touch: with the reward 80 wide
    // at x 200 and the text 120 wide, the text is centred at x 100 and ends at 160, where the
    // reward begins.
    rewardText->setPosition(
        reward->getPosition() -
        engine::Vec2(rewardText->getContentSize().width * 0.5f + reward->getContentSize().width * 0.5f, 0.0f));
    container->addChild(rewardText, 0);
    return w;
}

void RatingLayer::AfterPopIn(engine::Node* container)
{
    // Card and reward line together sit centred.
    const engine::Node* reward = container->getChildByName(kRewardPicture);
    // The reward hangs below the card, so the container moves up by half its height: 45 units for
    // a picture 90 high.
    container->setPosition(container->getPosition() + engine::Vec2(0.0f, reward->getContentSize().height * 0.5f));
}

void RatingLayer::onDisAgreenBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayClickSound();
    removeFromParent();
}

void RatingLayer::onAgreenBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayClickSound();
    MainCharacter::Singleton()->setIsAppRated(true);
    // The flag stands even when no store application opens the page.
    engine::Device::getInstance()->openURL(StoreUrl());
    removeFromParent();
}

} // namespace Bramblewick
