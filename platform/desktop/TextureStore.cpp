/*
 * Keeps one SDL texture for each engine picture, made on first use and made again when the
 * picture's version changes. Every entry holds a reference to its picture, so the pointer used as
 * key can't come to mean another object; Prune drops the entries that nobody else refers to.
 */
#include "TextureStore.h"

#include <SDL.h>

#include "engine/Texture2D.h"

#include <vector>

TextureStore::TextureStore(SDL_Renderer* renderer) : m_renderer(renderer) {}

// The store must be destroyed before its renderer, because SDL_DestroyRenderer also frees the
// textures that belong to it.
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
            entry.texture = Upload(*texture, entry.opaque);
            entry.version = texture->getVersion();
        }
        return entry.texture;
    }
    texture->retain();
    Entry entry;
    entry.texture = Upload(*texture, entry.opaque);
    entry.version = texture->getVersion();
    m_entries.emplace(texture, entry);
    // A failed upload is stored too, as null, and is not tried again until the picture's version
    // changes.
    return entry.texture;
}

void TextureStore::Prune()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // A count of 1 means that the store's own reference is the last one left.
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

bool TextureStore::IsOpaque(engine::Texture2D* texture) const
{
    const auto found = m_entries.find(texture);
    return found != m_entries.end() && found->second.opaque;
}

SDL_Texture* TextureStore::Upload(engine::Texture2D& picture, bool& opaque)
{
    const int width = picture.getPixelsWide();
    const int height = picture.getPixelsHigh();
    const auto& pixels = picture.getPixels();
    // Four bytes are needed for each pixel; a shorter buffer would be read past its end below.
    if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
        return nullptr;
    // ARGB words: the software renderer's own format, whose blits are the fast ones.
    std::vector<Uint32> words(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    opaque = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint8_t* p = &pixels[i * 4];
        // The bytes come as red, green, blue, alpha: 10 20 30 FF in hex becomes the word FF102030.
        // One alpha below 255 makes the whole picture count as not opaque.
        words[i] = (Uint32{p[3]} << 24) | (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | Uint32{p[2]};
        opaque = opaque && p[3] == 255;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        SDL_Log("pondlight: a %dx%d picture could not be made a texture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // The row length is given in bytes, four for each pixel.
    SDL_UpdateTexture(texture, nullptr, words.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // This copy is the one drawn from now on; a picture of a file decodes again if it is ever asked for.
    picture.releasePixels();
    return texture;
}
