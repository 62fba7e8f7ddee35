#include "engine/nodes/TextureCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "engine/nodes/Texture2D.h"

#include <utility>

namespace engine {

TextureCache* TextureCache::getInstance()
{
    return LazyInstance<TextureCache>::get();
}

void TextureCache::destroyInstance()
{
    LazyInstance<TextureCache>::destroy();
}

TextureCache::~TextureCache()
{
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& fileName) const
{
    return fileName.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(fileName);
}

Texture2D* TextureCache::addImage(const std::string& fileName)
{
    if (fileName.empty()) {
        reportFailure(fileName, "no file name given");
        return nullptr;
    }
    const std::string key = keyFor(fileName);
    if (key.empty()) {
        reportFailure(fileName, "not found in the search paths");
        return nullptr;
    }
    if (auto found = m_textures.find(key); found != m_textures.end()) {
        return found->second;
    }
    // Only the header is read now: sizes, frames and rectangles need no pixels, and a renderer decodes them
    // when it first draws the picture.
    auto texture = makeRef<Texture2D>();
    std::string error;
    if (!texture->initWithFile(key, error)) {
        reportFailure(fileName, error.c_str());
        return nullptr;
    }
    texture->setContentScale(FileUtils::getInstance()->contentScaleOfPath(key));
    return m_textures.emplace(key, std::move(texture)).first->second;
}

void TextureCache::reportFailure(const std::string& fileName, const char* reason)
{
    // A missing picture is often asked for again and again (every frame of an animation cut from it).
    if (m_reportedFailures.insert(fileName).second) {
        log("Cannot load picture \"%s\": %s", fileName.c_str(), reason);
    }
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture)
{
    if (texture == nullptr || key.empty()) {
        return;
    }
    RefPtr<Texture2D> kept(texture); // it may be the one at the key now
    removeTextureForKey(key);
    m_textures[key] = std::move(kept);
}

Texture2D* TextureCache::getTextureForKey(const std::string& fileName) const
{
    if (auto found = m_textures.find(fileName); found != m_textures.end()) {
        return found->second;
    }
    if (auto found = m_textures.find(keyFor(fileName)); found != m_textures.end()) {
        return found->second;
    }
    return nullptr;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& fileName)
{
    auto found = m_textures.find(fileName);
    if (found == m_textures.end()) {
        found = m_textures.find(keyFor(fileName));
    }
    if (found != m_textures.end()) {
        m_textures.erase(found);
    }
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures()
{
    // Emptied before the pictures go, so nothing that a picture's end reaches finds them here.
    auto textures = std::move(m_textures);
    m_textures.clear();
}

} // namespace engine
