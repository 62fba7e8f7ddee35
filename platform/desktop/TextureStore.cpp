#include "TextureStore.h"

#include <SDL.h>

#include "engine/Texture2D.h"

TextureStore::TextureStore(SDL_Renderer* renderer) : m_renderer(renderer) {}

TextureStore::~TextureStore()
{
    for (auto& [picture, entry] : m_entries) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
        picture->release();
    }
}

SDL_Texture* TextureStore::Get(engine::Texture2D* texture)
{
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0)
        return nullptr;
    auto found = m_entries.find(texture);
    if (found != m_entries.end()) {
        Entry& entry = found->second;
        if (entry.version != texture->getVersion()) {
            if (entry.texture)
                SDL_DestroyTexture(entry.texture);
            entry.texture = Upload(*texture);
            entry.version = texture->getVersion();
        }
        return entry.texture;
    }
    texture->retain();
    Entry entry{Upload(*texture), texture->getVersion()};
    m_entries.emplace(texture, entry);
    return entry.texture;
}

void TextureStore::Prune()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->first->getReferenceCount() == 1) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it->first->release();
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* TextureStore::Upload(const engine::Texture2D& picture)
{
    const int width = picture.getPixelsWide();
    const int height = picture.getPixelsHigh();
    const auto& pixels = picture.getPixels();
    if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        SDL_Log("pondlight: a %dx%d picture could not be made a texture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}
