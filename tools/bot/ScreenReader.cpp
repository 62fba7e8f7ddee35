/*
 * Each Look builds the list of live falling items from the object registry and, when asked, the
 * list of usable buttons from a walk down the node tree. Items are matched by address with those
 * of the previous Look, which is where age, velocity and side of entry come from. Look therefore
 * counts on being called frame after frame with that frame's dt, and Forget breaks the chain.
 */
#include "bot/ScreenReader.h"

#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "VisibleRect.h"

#include "engine/nodes/Scene.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace PondlightBot {

using Bramblewick::GameObjectManager;
using Bramblewick::PhysicsDropCube;

void ScreenReader::Look(engine::Scene* scene, float dt, bool lookForButtons)
{
    m_items.clear();
    m_buttons.clear();
    if (!scene)
        return;

    if (GameObjectManager::IsSingletonCreated()) {
        const engine::Rect screen = Bramblewick::VisibleRect::getVisibleRect();
        for (Bramblewick::GameObject* object :
             GameObjectManager::Singleton()->GetGameObjects(Bramblewick::GAMEOBJECT_TYPE_DROP_ITEM)) {
            PhysicsDropCube* item = m_itemKinds.Cast(object);
            if (!item || item->IsDead() || !item->isRunning())
                continue;
            // Filled in place: a sighting built aside and copied in stalls on its own half-written bytes.
            ItemSighting& seen = m_items.emplace_back();
            seen.id = item;
            seen.kind = item->GetDropItemType();
            seen.position = item->getPosition();
            // m_tracked still holds the previous sightings here; it is replaced only after the
            // loop.
            const auto before = std::find_if(m_tracked.begin(), m_tracked.end(),
                                             [item](const ItemSighting& last) { return last.id == item; });
            if (before == m_tracked.end()) {
                seen.isNew = true;
                // The side is judged at the first sighting and carried along afterwards, since an
                // item from the left may later cross the middle.
                seen.fromLeft = seen.position.x < screen.getMidX();
                // On a screen from x 0 to 480, a first sighting at -20 or 500 counts as from the
                // side, one at 100 does not.
                seen.fromSide = seen.position.x < screen.getMinX() || seen.position.x > screen.getMaxX();
            } else {
                const ItemSighting& last = *before;
                seen.fromSide = last.fromSide;
                seen.fromLeft = last.fromLeft;
                seen.age = last.age + dt;
                // A dt of zero would divide by zero, so hasVelocity then stays false even for a
                // known item. A move from x 100 to 103 in 0.02 s gives 150 points per second.
                if (dt > 0.0f) {
                    seen.velocity = (seen.position - last.position) * (1.0f / dt);
                    seen.hasVelocity = true;
                }
            }
        }
    }
    // An item gone for a frame is forgotten, so that a new item at a reused address starts afresh.
    m_tracked = m_items;

    if (lookForButtons)
        LookForButtons(scene, 1.0f);
}

void ScreenReader::Forget()
{
    // With m_tracked empty, every item of the next Look is new again, with age 0 and no velocity.
    m_items.clear();
    m_buttons.clear();
    m_tracked.clear();
}

// The pointer leads into m_buttons, so the next Look or Forget makes it invalid. A picture shorter
// than the prefix does not match.
const ButtonSighting* ScreenReader::FindButton(const std::string& prefix) const
{
    for (const ButtonSighting& button : m_buttons) {
        if (button.picture.compare(0, prefix.size(), prefix) == 0)
            return &button;
    }
    return nullptr;
}

void ScreenReader::LookForButtons(engine::Node* node, float parentScale)
{
    // Ends the walk for the whole subtree: a button under a hidden parent is left out even if it
    // is itself visible.
    if (!node->isVisible())
        return;
    // Scales multiply on the way down: a button at 0.8 in a parent at 0.5 is noted as 0.4.
    const float scale = parentScale * node->getScale();
    if (auto* button = m_buttonKinds.Cast(node)) {
        // The scale limit leaves out buttons shrunk to almost nothing, which are still enabled but
        // cannot be seen.
        if (button->isEnabled() && button->isTouchEnabled() && scale > 0.01f) {
            const engine::Size size = button->getContentSize();
            ButtonSighting seen;
            seen.picture = button->getNormalFile();
            seen.centre = button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
            seen.scale = scale;
            m_buttons.push_back(std::move(seen));
        }
    }
    // Parents come before their children in the list, and this order decides which of several
    // matches FindButton returns.
    for (engine::Node* child : node->getChildren())
        LookForButtons(child, scale);
}

} // namespace PondlightBot
