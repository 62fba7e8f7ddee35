/*
 * Builds batch nodes around one texture, loaded through the texture cache or handed in; a null
 * texture from either route still yields a node, just one without a picture.
 */
#include "engine/nodes/SpriteBatchNode.h"

#include "engine/nodes/Texture2D.h"
#include "engine/nodes/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& textureFile, int capacity)
{
    return createWithTexture(TextureCache::getInstance()->addImage(textureFile), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity)
{
    auto* batch = new SpriteBatchNode();
    batch->autorelease();
    batch->init();
    batch->setTexture(texture);
    // A zero or negative request is stored as 0.
    batch->m_capacity = capacity > 0 ? capacity : 0;
    return batch;
}

void SpriteBatchNode::setTexture(Texture2D* texture)
{
    m_texture = texture;
}

} // namespace engine
