/*
 * Returns the engine's shared objects to their starting state, one call each; fixtures run it
 * before they configure the engine and again at teardown, so that one test's settings do not reach
 * the next.
 */
#include "EngineReset.h"

#include "VisibleRect.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/Device.h"
#include "engine/events/NotificationCenter.h"
#include "engine/time/Director.h"

namespace testsupport {

void ResetEngine()
{
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::destroyInstance();
    engine::Device::getInstance()->reset();
    engine::FileUtils::getInstance()->reset();
    engine::SimpleAudioEngine::end();
    engine::AdsPluginRegistry::getInstance()->reset();
    Bramblewick::VisibleRect::ResetForTesting();
}

} // namespace testsupport
