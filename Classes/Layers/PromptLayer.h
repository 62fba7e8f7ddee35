#pragma once

#include <string>

#include "Layers/ModalLayer.h"
#include "engine/ui/Button.h"

namespace engine {
class Sprite;
}

namespace Bramblewick {

/// The construction the rating and exit prompts share: dimmer, card container, swallowed touches, pop-in, and
/// a refusing and an accepting button.
class PromptLayer : public ModalLayer {
public:
    void onEnter() override;

    virtual void onDisAgreenBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type) = 0;
    virtual void onAgreenBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type) = 0;

    engine::Node* getCardContainer() const { return m_cardContainer; }

protected:
    PromptLayer() = default;

    /// Adds the card's elements to the container (centred at its origin); returns the card's unscaled width.
    virtual float BuildCard(engine::Node* container) = 0;
    /// The share of the visible width the popped-in card spans.
    virtual float CardWidthShare() const = 0;
    /// After the pop-in has started.
    virtual void AfterPopIn(engine::Node* /*container*/) {}

    /// A button of picture files at an offset from the card's centre, wired to a handler of this prompt.
    engine::ui::Button* AddButton(engine::Node* container, const std::string& normal, const std::string& pressed,
                                  const engine::Vec2& offset, float scale,
                                  void (PromptLayer::*handler)(engine::Ref*, engine::ui::Widget::TouchEventType));

private:
    engine::Node* m_cardContainer = nullptr;
};

} // namespace Bramblewick
