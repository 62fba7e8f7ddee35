#include "AppDelegate.h"

#include "DesignScale.h"

#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "Scene/ResourceManager.h"
#include "Scene/SceneManager.h"
#include "engine/core/PictureSets.h"
#include "engine/device/AdsPlugin.h"
#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/GLView.h"
#include "engine/time/Director.h"

namespace Bramblewick {

namespace {
constexpr const char* kViewName = "Pondlight";
} // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate()
{
    // The running scene leaves first, so that its game objects leave the registry while it still exists
    // and the registry's destruction drops their creation references; otherwise they would outlive the game.
    engine::Director::getInstance()->end();
    GameObjectManager::DestroySingleton();
    SceneManager::DestroySingleton();
    AdsLogic::DestroySingleton();
    ResourceManager::purgeInstance();
}

void AppDelegate::initGLContextAttrs()
{
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    engine::AdsPluginRegistry::getInstance()->getPlugin()->init();

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) {
        view = engine::GLView::create(kViewName);
        director->setOpenGLView(view);
    }
    director->setAnimationInterval(engine::kFrameInterval);

    // Points, not pixels: the design area is the screen at one scale, so every phone shows about 720 points
    // across (every layout still comes from VisibleRect) and draws them at its full resolution, with the
    // pictures of the density that fits.
    const engine::Size frame = view->getFrameSize();
    const float scale = DesignScaleFor(frame);
    view->setDesignResolutionSize(frame.width / scale, frame.height / scale, engine::ResolutionPolicy::SHOW_ALL);
    engine::UsePictureSet(engine::PictureSetFor(scale));

    ResourceManager::sharedInstance()->init();
    GameObjectManager::CreateSingleton();
    SceneManager::CreateSingleton();
    SceneManager::Singleton()->EnterScene(EScene_MainMenu);
    AdsLogic::CreateSingleton();
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
    if (SaveGameLogic::IsSingletonCreated())
        SaveGameLogic::Singleton()->SaveData();
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::Director::getInstance()->startAnimation();
}

} // namespace Bramblewick
