#pragma once

#include <string>

#include "support/ResourceRoots.h"
#include "support/SceneTestBed.h"

namespace engine {
namespace ui {
class Button;
}
class Node;
class Sprite;
} // namespace engine

namespace layertest {

/// Counts the touches that get past everything above it: a one-at-a-time listener that claims every touch and
/// an all-at-once listener, both on a node at the bottom of the scene.
struct TouchProbe {
    int claimedOneByOne = 0;
    int seenAllAtOnce = 0;
    int total() const { return claimedOneByOne + seenAllAtOnce; }
};

/// The first button below the root (depth first) whose normal picture is that file, or null.
engine::ui::Button* FindButton(engine::Node* root, const std::string& normalFile);
/// The first node below the root (depth first) of that name, or null.
engine::Node* FindNamed(engine::Node* root, const std::string& name);

/// The engine's test bed with the game's sprite sheets and a probe for the touches that get through.
class LayerTest : public testsupport::SceneTestBed {
protected:
    LayerTest() : SceneTestBed(testsupport::GameResourceRoots(), "layers") {}

    void PrepareGame() override;

    /// Adds the probe beneath everything.
    void InstallTouchProbe();
    const TouchProbe& probe() const { return m_probe; }

    /// Whether the sprite shows the sheet frame or picture file of that name.
    static bool Shows(const engine::Sprite* sprite, const std::string& name);

private:
    TouchProbe m_probe;
};

} // namespace layertest
