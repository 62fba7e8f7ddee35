/*
 * Builds the quit prompt's card and carries out the answer given on it. BuildCard fills the
 * container it is handed and returns the card's width; its buttons lead to the two handlers, which
 * ignore touch events other than the end of a touch. Refusing announces that the game continues
 * and removes the layer, while agreeing saves and quits the application.
 */
#include "Layers/ExitGameLayer.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "utilities/Audio/EffectSound.h"

namespace Bramblewick {

ExitGameLayer* ExitGameLayer::create()
{
    return engine::initAutoreleased(new ExitGameLayer());
}

float ExitGameLayer::BuildCard(engine::Node* container)
{
    // A card of its own under the question and the buttons: the prompt opens over any screen, the tutorial's
    // and the love book's words included, and its words must not lie on theirs.
    engine::Sprite* card = engine::Sprite::create(kCardPicture);
    card->setPosition(engine::Vec2(0.0f, kCardCentreY));
    container->addChild(card, 0);

    engine::Sprite* caption = engine::Sprite::create(MainCharacter::LocalizedPicture("Exit_Text"));
    caption->setPosition(engine::Vec2(15.0f, 92.4f));
    container->addChild(caption, 1);

    // The handlers are named through PromptLayer, yet virtual dispatch runs the overrides of this
    // class.
    AddButton(container, MainCharacter::LocalizedPicture("Btn_no"), "", engine::Vec2(-107.64f, -161.7f), 1.2f,
              &PromptLayer::onDisAgreenBtnPressed);
    AddButton(container, MainCharacter::LocalizedPicture("Btn_yes"), "", engine::Vec2(107.64f, -161.7f), 1.1f,
              &PromptLayer::onAgreenBtnPressed);
    return kCardWidth;
}

void ExitGameLayer::onDisAgreenBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayClickSound();
    // Posted before the removal, which may release the last reference to this layer.
    engine::NotificationCenter::getInstance()->postNotification(Notification::GameContinueFromPauseLayer);
    removeFromParent();
}

void ExitGameLayer::onAgreenBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayClickSound();
    // Without an existing save singleton, the application quits with nothing saved.
    if (SaveGameLogic::IsSingletonCreated()) {
        SaveGameLogic::Singleton()->SaveData();
    }
    engine::Device::getInstance()->quit();
}

} // namespace Bramblewick
