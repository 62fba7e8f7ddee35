/*
 * Both overrides forward to the engine scene and add nothing.
 */
#include "Scene/SceneBase.h"

namespace Bramblewick {

bool SceneBase::init()
{
    engine::Scene::init();
    return true;
}

void SceneBase::update(float dt)
{
    engine::Scene::update(dt);
}

} // namespace Bramblewick
