/*
 * Keeps one plug-in for the whole process and creates the local one on demand. After reset or a
 * null setPlugin the next getPlugin makes a new one, so earlier pointers must not be kept.
 */
#include "engine/device/AdsPluginRegistry.h"

#include "engine/device/LocalInterstitialPlugin.h"

namespace engine {

AdsPluginRegistry* AdsPluginRegistry::getInstance()
{
    static AdsPluginRegistry* registry = new AdsPluginRegistry();
    return registry;
}

AdsPlugin* AdsPluginRegistry::getPlugin()
{
    if (!m_plugin)
        m_plugin = std::make_unique<LocalInterstitialPlugin>();
    return m_plugin.get();
}

void AdsPluginRegistry::setPlugin(std::unique_ptr<AdsPlugin> plugin)
{
    m_plugin = std::move(plugin);
}

void AdsPluginRegistry::reset()
{
    m_plugin.reset();
}

} // namespace engine
