#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// A full-screen node positioned by its bottom-left corner; the usual base of overlays.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer();
};

} // namespace engine
