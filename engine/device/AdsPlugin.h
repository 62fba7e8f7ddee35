#pragma once

#include <string>

namespace engine {

class AdsListener;

/// An ads plug-in as the application sees it. The application finds the one in use
/// through AdsPluginRegistry and never knows which it is.
class AdsPlugin {
public:
    virtual ~AdsPlugin() = default;
    /// Makes the plug-in ready; called once at launch before anything else of the game.
    virtual void init() = 0;
    /// The listener (not owned); null to stop calls.
    virtual void setListener(AdsListener* listener) = 0;
    virtual AdsListener* getListener() const = 0;
    /// Starts loading an ad for the placement; the result comes through the listener.
    virtual void cache(const std::string& name) = 0;
    /// True only when a loaded ad can be shown at once.
    virtual bool isAvailable(const std::string& name) const = 0;
    /// Shows the loaded ad; does nothing when none is loaded.
    virtual void show(const std::string& name) = 0;
};

} // namespace engine
