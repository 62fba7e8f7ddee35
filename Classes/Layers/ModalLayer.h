#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Layer.h"
#include "engine/ui/Button.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
} // namespace engine

namespace Bramblewick {

/// Base of the overlays that take over the screen while shown. A subclass builds its content in onEnter after
/// calling ModalLayer::onEnter, with the helpers below:
///   AddDimmer()          black full-screen colour layer of alpha kDimmerAlpha, at z-order 0;
///   AddCardContainer()   an empty node at the visible centre, the parent of the card's elements;
///   SwallowTouches()     claims every touch that begins anywhere, so nothing beneath the layer reacts; the
///                        layer's own buttons sit above it and still get theirs;
///   MakeButton(...)      a button of picture files (no pressed picture when the name is empty) whose handler
///                        gets every touch event of the button; handlers act only on ENDED (IsTouchEnded);
///   AddReturnButton(h)   the return button ("BtnReturn.png", scale 0.8) in the visible top-left corner, z-order 1;
///   RunPopIn(node, s)    the card's pop-in: scale 0, s - 0.1 at once, after 0.05 s up to s + 0.1 over 0.3 s
///                        (ease-out 10), back to s - 0.1 over 0.2 s (ease-in 10), where it stays.
/// The touch listener is removed again when the layer leaves the running scene.
class ModalLayer : public engine::Layer {
public:
    /// The dimmer's alpha of 255; every dimmed screen of the game uses it.
    static constexpr unsigned char kDimmerAlpha = 179;

    void onExit() override;

protected:
    ModalLayer() = default;

    void AddDimmer();
    engine::Node* AddCardContainer();
    void SwallowTouches();
    static void RunPopIn(engine::Node* container, float scale);

    using ButtonHandler = std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)>;
    static engine::ui::Button* MakeButton(const std::string& normal, const std::string& pressed,
                                          const ButtonHandler& handler);
    engine::ui::Button* AddReturnButton(const ButtonHandler& handler);
    /// Button handlers act only when the touch on the button ends (released inside it).
    static bool IsTouchEnded(engine::ui::Widget::TouchEventType type)
    {
        return type == engine::ui::Widget::TouchEventType::ENDED;
    }

private:
    engine::EventListenerTouchOneByOne* m_swallowListener = nullptr;
};

} // namespace Bramblewick
