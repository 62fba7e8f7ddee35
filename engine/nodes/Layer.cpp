/*
 * Sizes a layer to the window and runs its leave callback after the node's own exit work.
 */
#include "engine/nodes/Layer.h"

#include "engine/time/Director.h"

#include <utility>

namespace engine {

Layer::Layer()
{
    m_ignoreAnchorPointForPosition = true;
    m_anchorPoint = Vec2{0.5f, 0.5f};
}

Layer* Layer::create()
{
    return initAutoreleased(new Layer());
}

bool Layer::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onExit()
{
    Node::onExit();
    // The member is emptied before the call, so the callback runs once and may set a new one
    // without replacing the function being run.
    if (auto callback = std::exchange(m_leaveCallback, nullptr))
        callback();
}

} // namespace engine
