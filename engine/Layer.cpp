/*
 * Builds a layer of window size, with a centred anchor point that positioning ignores.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer::Layer()
{
    m_ignoreAnchorPointForPosition = true;
    m_anchorPoint = Vec2{0.5f, 0.5f};
}

Layer* Layer::create()
{
    auto* layer = new Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Deleted directly, as it was not yet autoreleased.
    delete layer;
    return nullptr;
}

bool Layer::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
