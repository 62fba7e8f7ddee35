#pragma once

#include "engine/time/Application.h"

namespace Bramblewick {

/// The application object: the engine calls it at launch, at background and foreground changes, and
/// destroys it at shut-down.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    /// Shut-down: the running scene leaves (the director ends), then the registry, the scene manager (which
    /// saves the profile), the ads controller and the resource manager go, in this order.
    ~AppDelegate() override;

    /// Red, green, blue and alpha 8 bits, depth 24, stencil 8.
    void initGLContextAttrs() override;
    /// The launch sequence; the gameplay scene enters at the next frame.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop and saves the profile.
    void applicationDidEnterBackground() override;
    /// Starts the frame loop again.
    void applicationWillEnterForeground() override;
};

} // namespace Bramblewick
