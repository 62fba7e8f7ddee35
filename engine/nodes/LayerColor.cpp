/*
 * Builds a coloured rectangle out of plain node state: colour, opacity and content size go into
 * the base fields and nothing extra is stored. Initialisation funnels into the initWithColor that
 * takes a size; the shorter forms fill in transparent black or the window size.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/time/Director.h"

namespace engine {

LayerColor::LayerColor()
{
    m_cascadeOpacity = false;
}

LayerColor* LayerColor::create()
{
    return initAutoreleased(new LayerColor());
}

LayerColor* LayerColor::create(const Color4B& color)
{
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init()
{
    return initWithColor(Color4B{0, 0, 0, 0});
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    // The qualified call matters: a plain init() would dispatch to LayerColor::init, which leads
    // back here without end. It runs first so that the values set below win.
    Layer::init();
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size{width, height});
    return true;
}

Color4B LayerColor::getColor4B() const
{
    // Reports the node's own values, without what a cascading parent does to them.
    return Color4B{m_realColor, m_realOpacity};
}

void LayerColor::changeWidth(float width)
{
    setContentSize(Size{width, m_contentSize.height});
}

void LayerColor::changeHeight(float height)
{
    setContentSize(Size{m_contentSize.width, height});
}

void LayerColor::changeWidthAndHeight(float width, float height)
{
    setContentSize(Size{width, height});
}

} // namespace engine
