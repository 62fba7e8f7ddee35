#pragma once

#include "engine/core/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Texture2D.h"

#include <string>

namespace engine {

/// A grouping node for sprites of one picture. It draws nothing itself; its children draw as usual.
class SpriteBatchNode : public Node {
public:
    /// Loads the picture (an empty batch node, with one log line, when it is missing).
    static SpriteBatchNode* create(const std::string& textureFile, int capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = 29);

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    int getCapacity() const { return m_capacity; }

private:
    SpriteBatchNode() = default;

    RefPtr<Texture2D> m_texture;
    int m_capacity{0};
};

} // namespace engine
