#include "Scene/SceneMainMenu.h"

namespace Bramblewick {

SceneMainMenu* SceneMainMenu::create()
{
    SceneMainMenu* scene = new SceneMainMenu();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool SceneMainMenu::init()
{
    return SceneBase::init();
}

} // namespace Bramblewick
