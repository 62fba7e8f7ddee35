/*
 * Keeps one SDL texture per picture, made on the first Get and made again when the picture's
 * version changes. Uploading also records which pixels are not opaque, and the opacity queries
 * answer from that record without the picture's pixels. Each entry holds a reference to its
 * picture until Prune or the destructor lets it go. The generation rises when an existing entry is
 * replaced or removed, so that a user of the textures can tell that an old pointer may now mean
 * something else.
 */
#include "drawing/TextureStore.h"

#include <SDL.h>

#include "engine/nodes/Texture2D.h"

#include <algorithm>
#include <vector>

namespace platform::desktop {

TextureStore::TextureStore(SDL_Renderer* renderer) : m_renderer(renderer)
{}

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
            // A new texture may get the old one's address, so comparing pointers alone would not
            // show the change. A first upload replaces nothing and leaves the generation as it is.
            ++m_generation;
            entry.texture = Upload(*texture, entry);
            entry.version = texture->getVersion();
        }
        return entry.texture;
    }
    // The reference keeps the picture's address from being reused by another picture while it
    // serves as the key.
    texture->retain();
    Entry& entry = m_entries[texture];
    entry.texture = Upload(*texture, entry);
    // The version is noted even when the upload gave null, so a failed picture is not tried again
    // until it changes.
    entry.version = texture->getVersion();
    return entry.texture;
}

void TextureStore::Prune()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // A count of 1 means that only this store's own reference is left, so nobody else can ask
        // for the picture again.
        if (it->first->getReferenceCount() == 1) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            ++m_generation;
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

// Scans the rectangle's rows in the mask once and remembers the answer, as the same parts of a
// picture tend to be asked for again. A rectangle reaching outside the picture counts as not
// opaque.
bool TextureStore::IsOpaque(engine::Texture2D* texture, int x, int y, int width, int height)
{
    const auto found = m_entries.find(texture);
    if (found == m_entries.end())
        return false;
    Entry& entry = found->second;
    if (entry.opaque)
        return true;
    const SeeThroughMask mask = Mask(texture);
    if (!mask.Known() || !mask.Holds(x, y, width, height))
        return false;
    // Four 16-bit fields, from the top: x, y, width, height. Holds has already turned away
    // negative values, whose sign bits would spill into the other fields.
    const std::uint64_t key = (static_cast<std::uint64_t>(x) << 48) | (static_cast<std::uint64_t>(y) << 32) |
                              (static_cast<std::uint64_t>(width) << 16) | static_cast<std::uint64_t>(height);
    if (const auto known = entry.rectangles.find(key); known != entry.rectangles.end())
        return known->second;
    bool opaque = true;
    for (int row = y; row < y + height && opaque; ++row)
        opaque = mask.RowOpaque(row, x, width);
    entry.rectangles.emplace(key, opaque);
    return opaque;
}

// The result points into the entry's own words: it is good only until the picture is uploaded
// again or its entry goes.
SeeThroughMask TextureStore::Mask(engine::Texture2D* texture) const
{
    const auto found = m_entries.find(texture);
    if (found == m_entries.end() || found->second.seeThrough.empty())
        return {};
    const Entry& entry = found->second;
    return SeeThroughMask{entry.seeThrough.data(), entry.maskWords, texture->getPixelsWide(), texture->getPixelsHigh()};
}

SDL_Texture* TextureStore::Upload(engine::Texture2D& picture, Entry& entry)
{
    const int width = picture.getPixelsWide();
    const int height = picture.getPixelsHigh();
    const auto& pixels = picture.getPixels();
    if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
        return nullptr;
    // ARGB words: the software renderer's own format, whose blits are the fast ones.
    std::vector<Uint32> words(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Rounded up to whole words: a width of 100 takes 2 words a row, the last 28 bits unused.
    entry.maskWords = (width + 63) / 64;
    entry.seeThrough.assign(static_cast<std::size_t>(entry.maskWords) * static_cast<std::size_t>(height), 0);
    // Remembered answers belong to the old pixels.
    entry.rectangles.clear();
    bool opaque = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint8_t* p = &pixels[i * 4];
        words[i] = (Uint32{p[3]} << 24) | (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | Uint32{p[2]};
        if (p[3] != 255) {
            opaque = false;
            const std::size_t row = i / static_cast<std::size_t>(width), column = i % static_cast<std::size_t>(width);
            // For a width of 100, pixel 170 is row 1, column 70: word 1 * 2 + 1 = 3, bit 6.
            entry.seeThrough[row * static_cast<std::size_t>(entry.maskWords) + column / 64] |= std::uint64_t{1}
                                                                                               << (column % 64);
        }
    }
    entry.opaque = opaque;
    // Swapping with an empty vector gives the memory back; Mask then reports nothing known, and
    // the opaque flag answers instead.
    if (opaque)
        std::vector<std::uint64_t>().swap(entry.seeThrough); // nothing to look up
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        SDL_Log("pondlight: a %dx%d picture could not be made a texture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, words.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // This copy is the one drawn from now on; a picture of a file decodes again if it is ever asked for.
    picture.releasePixels();
    return texture;
}

} // namespace platform::desktop
