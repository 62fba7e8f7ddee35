/*
 * Fixes the order in which a prompt is set up, while subclasses supply the card, its width share
 * and the button handlers. BuildCard must come before RunPopIn, which needs the returned width.
 */
#include "Layers/PromptLayer.h"

#include "VisibleRect.h"

namespace Bramblewick {

void PromptLayer::onEnter()
{
    ModalLayer::onEnter();
    AddDimmer();
    m_cardContainer = AddCardContainer();
    const float cardWidth = BuildCard(m_cardContainer);
    SwallowTouches();
    // The factor turns card width into screen width: a 500 wide card with share 0.9 on 640 visible
    // units gets 576 / 500 = 1.152. BuildCard must not return 0.
    RunPopIn(m_cardContainer, (VisibleRect::right().x - VisibleRect::left().x) * CardWidthShare() / cardWidth);
    AfterPopIn(m_cardContainer);
}

engine::ui::Button* PromptLayer::AddButton(engine::Node* container, const std::string& normal,
                                           const std::string& pressed, const engine::Vec2& offset, float scale,
                                           void (PromptLayer::*handler)(engine::Ref*,
                                                                        engine::ui::Widget::TouchEventType))
{
    engine::ui::Button* button =
        MakeButton(normal, pressed, [this, handler](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            (this->*handler)(sender, type);
        });
    button->setPosition(offset);
    button->setScale(scale);
    container->addChild(button, 1);
    return button;
}

} // namespace Bramblewick
