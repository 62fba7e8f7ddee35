#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// Root of a tree that the director runs. Full screen (win size), positioned by its
/// bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

} // namespace engine
