/*
 * Supplies the building blocks that overlay layers assemble in their onEnter: dimmer, centred
 * container, buttons, pop-in and a listener that claims touches. The layer keeps a pointer only to
 * that listener, which SwallowTouches registers and onExit removes; the other elements live as
 * children in the node tree.
 */
#include "Layers/ModalLayer.h"

#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/LayerColor.h"
#include "engine/time/Director.h"

namespace Bramblewick {

void ModalLayer::onExit()
{
    if (m_swallowListener != nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_swallowListener);
        // Cleared so that SwallowTouches registers a new listener if the layer is entered again.
        m_swallowListener = nullptr;
    }
    engine::Layer::onExit();
}

void ModalLayer::AddDimmer()
{
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimmerAlpha)), 0);
}

engine::Node* ModalLayer::AddCardContainer()
{
    engine::Node* container = engine::Node::create();
    container->setPosition(VisibleRect::center());
    addChild(container, 0);
    return container;
}

void ModalLayer::SwallowTouches()
{
    // Repeated calls change nothing, so at most one listener is registered.
    if (m_swallowListener != nullptr) {
        return;
    }
    m_swallowListener = engine::EventListenerTouchOneByOne::create();
    m_swallowListener->setSwallowTouches(true);
    // Returning true claims the touch; together with the swallow setting, this keeps it from
    // listeners further down.
    m_swallowListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_swallowListener,
                                                                                                  this);
}

// With scale 1.0 the card jumps to 0.9, grows to 1.1 and rests at 0.9, so a caller wanting a final
// size of 1.0 must pass 1.1.
void ModalLayer::RunPopIn(engine::Node* container, float scale)
{
    constexpr float kOvershoot = 0.1f;
    constexpr float kEaseRate = 10.0f;
    container->setScale(0.0f);
    container->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.0f, scale - kOvershoot), engine::DelayTime::create(0.05f),
        engine::EaseOut::create(engine::ScaleTo::create(0.3f, scale + kOvershoot), kEaseRate),
        engine::EaseIn::create(engine::ScaleTo::create(0.2f, scale - kOvershoot), kEaseRate), nullptr));
}

engine::ui::Button* ModalLayer::MakeButton(const std::string& normal, const std::string& pressed,
                                           const ButtonHandler& handler)
{
    engine::ui::Button* button = engine::ui::Button::create(normal, pressed);
    button->addTouchEventListener(handler);
    return button;
}

engine::ui::Button* ModalLayer::AddReturnButton(const ButtonHandler& handler)
{
    engine::ui::Button* button = MakeButton("BtnReturn.png", "", handler);
    // Anchored at its top-left corner, so the button stays flush with the screen corner at any
    // scale.
    button->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    button->setPosition(VisibleRect::leftTop());
    button->setScale(0.8f);
    addChild(button, 1);
    return button;
}

} // namespace Bramblewick
