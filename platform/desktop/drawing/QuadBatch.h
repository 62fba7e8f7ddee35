#pragma once

#include "drawing/BlendedFill.h"
#include "drawing/ChangedAreas.h"
#include "drawing/SeeThroughMask.h"

#include <SDL.h>

#include <vector>

namespace platform::desktop {

class Canvas;

/// Textured or plain quads collected for one SDL_RenderGeometry call: consecutive quads of the same texture
/// and blending go out together, so a label's glyphs or an effect's particles cost one call.
///
/// SDL's software renderer fills triangles pixel by pixel, far slower than its blits; with it, a quad that is
/// a (turned, mirrored) rectangle showing a rectangle of its texture is drawn as a copy or a filled rectangle,
/// and only sheared quads go through the triangles. With it too, the quads that stay the same from frame to
/// frame (the backgrounds) are drawn once into a texture of the output's size, which is then copied without
/// blending while they stay: a quad is kept when it is the same as at its place in the last frame and nothing
/// drawn before it that changes overlaps it (so drawing the kept ones first changes no pixel).
///
/// Where the output keeps its pixels from one frame to the next (a window's or a picture's own), only the areas
/// that change are drawn again: the quads that came, went or changed since the output was last cleared mark
/// their boxes, and each area is cleared and drawn afresh through a clip with every quad that reaches into it.
/// A quad whose pixels could come out differently when clipped (a scaled copy, triangles) is drawn whole inside
/// one area, so every pixel is the same as in a frame drawn whole; so is a turned one, which costs as much
/// whatever the clip.
class QuadBatch {
public:
    struct Corner {
        float x, y; ///< output pixels
        float u, v; ///< texture coordinates, 0..1
        bool operator==(const Corner&) const = default;
    };

    /// `preferCopies`: draw rectangles as copies (for the software renderer). `output`, when given, may hand out
    /// the pixels the renderer draws into, so that large translucent fills are blended into them directly.
    QuadBatch(SDL_Renderer* renderer, bool preferCopies, const Canvas* output = nullptr);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Corners in the order bottom-left, bottom-right, top-right, top-left (any winding draws).
    /// `opaque`: the texture has no transparent pixel, so an untinted upright copy needs no blending. `mask`:
    /// where the texture is see-through, so that an untinted upright copy at its own size blends only the bands
    /// of rows that need it (it must stay good until the Flush).
    void Add(SDL_Texture* texture, SDL_BlendMode blend, const Corner (&corners)[4], SDL_Color colour,
             bool opaque = false, SeeThroughMask mask = {});
    /// Fills the whole output before the next quads; left out when the kept backgrounds (drawn over black) cover
    /// the output anyway.
    void Clear(SDL_Color colour);
    /// Carries out a Clear no quads followed.
    void FlushClear();
    /// Draws what was collected since the last Flush, over the cleared output. `textures` tells the textures'
    /// lives apart: when a texture may have been destroyed or made again since the last frame (a new value), the
    /// kept backgrounds are drawn afresh.
    void Flush(unsigned textures = 0);
    /// Quads handed to the renderer since the last ResetCount().
    int QuadCount() const { return m_quadCount; }
    void ResetCount() { m_quadCount = 0; }
    /// Quads of the last Flush that came from the kept backgrounds.
    std::size_t CachedQuads() const { return m_usedFromCache; }
    /// Whether frames may draw only what changed (on by default; off draws every frame whole).
    void SetRedrawChangesOnly(bool on) { m_redrawChangesOnly = on; }
    /// Forgets what the output shows, so that the next frame is drawn whole (its pixels may have been lost).
    void RedrawAll() { m_onScreenValid = false; }
    /// Output pixels the last Flush drew.
    long long RedrawnPixels() const { return m_redrawnPixels; }

private:
    struct Quad {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        Corner corners[4];
        SDL_Color colour;
        bool opaque;
        SeeThroughMask mask; ///< follows from the texture: not compared
        bool operator==(const Quad& other) const;
    };

    /// How a quad shows as a copy of a rectangle of its texture.
    struct CopyPlan {
        SDL_Rect source;  ///< of the texture
        SDL_FRect target; ///< upright, before the turn
        SDL_Rect place;   ///< the target cut to whole pixels, as the renderer does
        float degrees;
        SDL_RendererFlip flip;
        bool straight; ///< neither turned nor mirrored
    };

    /// What a quad puts on the output: two quads with the same drawing give the same pixels. A copy or a fill
    /// that is not turned lands on whole pixels, so that moving it by less than a pixel changes nothing.
    struct Drawing {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_Color colour;
        bool opaque;
        bool onWholePixels;
        SDL_Rect source, place; ///< on whole pixels
        Corner corners[4];      ///< otherwise
        SDL_Rect box;           ///< where it may draw: not compared
        bool operator==(const Drawing& other) const;
    };
    Drawing DrawingOf(const Quad& quad) const;

    void Draw(const Quad& quad);
    void FlushGeometry();
    /// Draws the frame whole, over the cleared output.
    void DrawWhole(bool useKept);
    /// Finds the areas to draw again (m_changes); false when the frame must be drawn whole. `useKept`: the kept
    /// backgrounds stand in for the keepable quads.
    bool FindChangedAreas(bool useKept);
    /// Draws each changed area afresh, clipped to it.
    void DrawChangedAreas(bool useKept);
    /// Whether the quad may be drawn in pieces, clipped to several areas: it must come out the same, pixel for
    /// pixel, and cost no more than its pieces.
    bool MayDrawInPieces(const Quad& quad) const;
    /// Its box on the output in whole pixels, with room for the renderer's rounding.
    SDL_Rect BoxOf(const Quad& quad) const;
    /// Notes that the output was just cleared to `colour`.
    void NoteCleared(SDL_Color colour);
    /// Marks the quads of the frame that can be kept (m_keepable) and lists them (m_candidates).
    void FindKeepable();
    /// Draws the candidates into the kept texture; false if the renderer cannot.
    bool KeepBackgrounds();
    /// False when the quad is not a (turned, mirrored) rectangle of its texture.
    bool PlanCopy(const Quad& quad, CopyPlan& plan) const;
    static bool WantsScaledCopy(const CopyPlan& plan);
    bool TryCopy(const Quad& quad);
    /// An untinted upright copy at the texture's own size in bands of rows: the opaque ones copied, the rest
    /// blended; false (nothing drawn) when that does not pay.
    bool CopyInBands(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, const SeeThroughMask& mask);
    bool TryFill(SDL_BlendMode blend, const Corner (&corners)[4], SDL_Color colour);
    /// A translucent fill of whole pixels straight into the output's pixels; false (nothing drawn) when it cannot be.
    bool FillIntoOutput(const SDL_FRect& area, SDL_Color colour, SDL_BlendMode blend);
    /// The rectangle of the texture scaled to `width` x `height`, made once it is drawn at that size two frames
    /// running and kept while it is drawn so; null when there is none yet.
    /// `mask` is set to where the copy is see-through (read back once when it is made).
    SDL_Texture* ScaledCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height, SeeThroughMask& mask);
    bool HasScaledCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height) const;
    void DropScaledCopies(bool all);

    SDL_Renderer* m_renderer;
    bool m_preferCopies;
    const Canvas* m_output;
    BlendedFill m_blendedFill;
    SDL_Texture* m_texture = nullptr;
    SDL_BlendMode m_blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<bool> m_opaqueRows; // CopyInBands' scratch

    struct ScaledKey {
        SDL_Texture* texture;
        int x, y, w, h;    ///< the rectangle of the texture
        int width, height; ///< the size it is drawn at
        bool operator==(const ScaledKey&) const = default;
    };
    struct Scaled {
        ScaledKey key;
        SDL_Texture* copy;
        std::vector<std::uint64_t> seeThrough; ///< rows of (width + 63) / 64 words; empty when unknown
        unsigned lastFrame;
        bool small; ///< of a small picture: counted apart
    };
    std::vector<Scaled> m_scaled;
    std::size_t m_smallScaled = 0;        // of m_scaled
    std::vector<ScaledKey> m_scaledAsked; // this frame's scaled draws without a copy
    std::vector<ScaledKey> m_scaledAskedBefore;
    unsigned m_frameNumber = 0;
    unsigned m_scaledTextures = 0;
    int m_quadCount = 0;

    std::vector<Quad> m_frame;        // this frame's quads, in drawing order
    std::vector<Quad> m_previous;     // the last frame's
    std::vector<bool> m_keepable;     // per quad of m_frame
    std::vector<SDL_FRect> m_changed; // boxes of the quads that change, scratch
    std::vector<Quad> m_candidates;   // the keepable quads of this frame, in order
    std::vector<Quad> m_lastCandidates;
    std::vector<Quad> m_keptQuads; // what m_kept shows, drawn over black
    bool m_clearPending = false;
    SDL_Color m_clearColour{0, 0, 0, 255};
    SDL_Texture* m_kept = nullptr;
    bool m_keptValid = false;
    int m_keptWidth = 0;
    int m_keptHeight = 0;
    unsigned m_keptTextures = 0;
    std::size_t m_usedFromCache = 0;

    // What the output shows: the quads drawn since it was cleared to m_onScreenClear, while m_onScreenValid.
    bool m_redrawChangesOnly = true;
    std::vector<Drawing> m_onScreen;
    SDL_Color m_onScreenClear{0, 0, 0, 255};
    bool m_onScreenValid = false;
    unsigned m_onScreenTextures = 0;
    const SDL_Surface* m_onScreenSurface = nullptr;
    const void* m_onScreenPixels = nullptr;
    int m_onScreenWidth = 0;
    int m_onScreenHeight = 0;
    ChangedAreas m_changes;
    std::vector<Drawing> m_drawings; // of m_frame's quads
    long long m_redrawnPixels = 0;
};

} // namespace platform::desktop
