#pragma once

#include "Scene/SceneBase.h"

namespace Bramblewick {

/// The game's one scene: title, runs and end page.
class SceneMainMenu : public SceneBase
{
public:
    /// A new, initialised scene, auto-released; null if it could not be initialised.
    static SceneMainMenu* create();

    bool init() override;

protected:
    SceneMainMenu() = default;
};

} // namespace Bramblewick
