#pragma once

#include <memory>

namespace engine {

class AdsPlugin;

/// Where the application finds the ads plug-in. Holds a LocalInterstitialPlugin
/// unless a front-end or a test sets another.
class AdsPluginRegistry {
public:
    static AdsPluginRegistry* getInstance();

    AdsPlugin* getPlugin();
    void setPlugin(std::unique_ptr<AdsPlugin> plugin);
    /// Back to a fresh local plug-in.
    void reset();

private:
    AdsPluginRegistry() = default;
    std::unique_ptr<AdsPlugin> m_plugin;
};

} // namespace engine
