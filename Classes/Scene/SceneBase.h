#pragma once

#include "engine/nodes/Scene.h"

namespace Bramblewick {

/// Common base of the game's scenes.
class SceneBase : public engine::Scene {
public:
    /// Initialises the engine scene; always succeeds.
    bool init() override;

    /// The engine node's own per-frame update and nothing else.
    void update(float dt) override;
};

} // namespace Bramblewick
