/*
 * Registers the one application object and passes its frames on to the Director, which decides
 * when the run is over.
 */
#include "engine/time/Application.h"

#include "engine/core/Log.h"
#include "engine/time/Director.h"

namespace engine {

Application* Application::s_instance = nullptr;

Application::Application()
{
    ENGINE_ASSERT(s_instance == nullptr, "only one application object may exist");
    s_instance = this;
}

Application::~Application()
{
    // Only the registered object clears the pointer; destroying another one leaves getInstance()
    // as it was.
    if (s_instance == this)
        s_instance = nullptr;
}

Application* Application::getInstance()
{
    return s_instance;
}

bool Application::launch()
{
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

bool Application::stepFrame(float dt)
{
    Director* director = Director::getInstance();
    if (director->isEnded())
        return false;
    director->mainLoop(dt);
    // Asked again after the frame, because the frame itself may have called end().
    return !director->isEnded();
}

int Application::runFrames(int frames, float dt)
{
    int ran = 0;
    while (ran < frames && !Director::getInstance()->isEnded()) {
        Director::getInstance()->mainLoop(dt);
        ++ran;
    }
    return ran;
}

} // namespace engine
