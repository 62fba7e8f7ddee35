#pragma once

#include "bot/TypeMemo.h"

#include "GameObject/PhysicsObject/PhysicsObjSub/DropItemKinds.h"

#include "engine/core/Vec2.h"

#include <string>
#include <vector>

namespace Bramblewick {
class PhysicsDropCube;
}
namespace engine {
class Node;
class Scene;
namespace ui {
class Button;
}
} // namespace engine

namespace PondlightBot {

/// A falling item as a player sees it: its picture, where it is and how it moves.
struct ItemSighting {
    const void* id = nullptr; ///< the same item keeps its id while it is on screen
    Bramblewick::EDropItemType kind = Bramblewick::DROP_ITEM_TYPE_RING;
    engine::Vec2 position;    ///< points, origin bottom-left
    engine::Vec2 velocity;    ///< points per second, from the last two sightings
    bool hasVelocity = false; ///< seen at least twice
    bool fromSide = false;    ///< came in from beyond a screen edge rather than from the companion
    bool fromLeft = false;    ///< that edge was the left one
    double age = 0.0;         ///< seconds since first seen
    bool isNew = false;       ///< first seen this frame
};

/// A button on screen: its picture and where to press it.
struct ButtonSighting {
    std::string picture;
    engine::Vec2 centre; ///< points
    float scale = 1.0f;  ///< as drawn, all parents included
};

/// Looks at the running scene each frame: the falling items (the registry's list of falling items is exactly
/// what is on screen) and the buttons shown. Only what a player could see is read.
class ScreenReader {
public:
    /// Reads the screen after a frame of `dt` seconds; the buttons only when asked (nobody reads the pages
    /// while catching).
    void Look(engine::Scene* scene, float dt, bool lookForButtons = true);
    void Forget();

    const std::vector<ItemSighting>& Items() const { return m_items; }
    const std::vector<ButtonSighting>& Buttons() const { return m_buttons; }
    /// The first shown button whose picture starts with `prefix`, or null.
    const ButtonSighting* FindButton(const std::string& prefix) const;

private:
    void LookForButtons(engine::Node* node, float parentScale);

    std::vector<ItemSighting> m_items;
    std::vector<ButtonSighting> m_buttons;
    std::vector<ItemSighting> m_tracked; ///< last frame's items (a handful: searched in turn, storage reused)
    TypeMemo<Bramblewick::PhysicsDropCube> m_itemKinds;
    TypeMemo<engine::ui::Button> m_buttonKinds;
};

} // namespace PondlightBot
