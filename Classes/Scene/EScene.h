#pragma once

namespace Bramblewick {

/// The game's scenes. Only the gameplay scene exists; None is the scene manager's state before any scene.
enum EScene {
    EScene_None = 0,
    EScene_MainMenu = 1, ///< SceneMainMenu: title, runs and end page
};

} // namespace Bramblewick
