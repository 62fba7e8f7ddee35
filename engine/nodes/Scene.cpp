/*
 * Gives a node the window's size at init, with its centre as the pivot for scaling and rotation.
 */
#include "engine/nodes/Scene.h"

#include "engine/time/Director.h"

namespace engine {

Scene::Scene()
{
    m_ignoreAnchorPointForPosition = true;
    m_anchorPoint = Vec2{0.5f, 0.5f};
}

Scene* Scene::create()
{
    return initAutoreleased(new Scene());
}

bool Scene::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
