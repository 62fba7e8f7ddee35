#pragma once

#include "drawing/SeeThroughMask.h"

#include "engine/time/Director.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Texture2D;
}

namespace platform::desktop {

/// The renderer's copies of the engine's pictures: one SDL texture per Texture2D, made from its RGBA pixels on
/// first use (the engine's pixels of a file are dropped then) and made again when the pixels change. A picture is
/// retained while its copy lives, so its address cannot be reused by another; copies of pictures nobody else holds
/// any more are dropped by Prune().
/// While a store lives the engine knows a renderer is attached and does the work that only changes pictures.
class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// The copy of the picture, or null when it has no pixels (or the renderer refused it).
    SDL_Texture* Get(engine::Texture2D* texture);
    /// Whether every pixel of the picture's copy is opaque (it may then be drawn without blending).
    bool IsOpaque(engine::Texture2D* texture) const;
    /// Whether every pixel of a rectangle of the picture's copy is opaque (pixels, origin top left), such as an
    /// opaque frame of a sheet with transparent ones.
    bool IsOpaque(engine::Texture2D* texture, int x, int y, int width, int height);
    /// The see-through pixels of the picture's copy; none known for an opaque picture or one without a copy.
    /// Good until the copy is made again or dropped.
    SeeThroughMask Mask(engine::Texture2D* texture) const;
    /// Drops the copies that only this store still holds.
    void Prune();
    std::size_t Size() const { return m_entries.size(); }
    /// Changes whenever a copy is destroyed (dropped or made again): a destroyed texture's address may come back.
    unsigned Generation() const { return m_generation; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        bool opaque = false;
        /// For a picture with transparent pixels: one bit per pixel, set where it is not opaque, rows of
        /// `maskWords` words; and the rectangles asked about so far.
        std::vector<std::uint64_t> seeThrough;
        int maskWords = 0;
        std::unordered_map<std::uint64_t, bool> rectangles;
    };

    SDL_Texture* Upload(engine::Texture2D& texture, Entry& entry);

    engine::RendererAttachment m_attachment;
    SDL_Renderer* m_renderer;
    std::unordered_map<engine::Texture2D*, Entry> m_entries;
    unsigned m_generation = 0;
};

} // namespace platform::desktop
