#include "drawing/QuadBatch.h"

#include "drawing/Canvas.h"
#include "drawing/QuadShape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace platform::desktop {

namespace {

constexpr float kPi = 3.14159265358979f;

/// The kept backgrounds in the output's own format where there is a window, so that showing them is a plain copy.
Uint32 KeptFormat(SDL_Renderer* renderer)
{
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    return format != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(format) == 4 ? format
                                                                               : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

/// A picture small enough to be kept scaled to every size it is drawn at.
bool IsSmallPicture(const SDL_Rect& source)
{
    constexpr int kLargestSide = 64;
    return source.w <= kLargestSide && source.h <= kLargestSide;
}

} // namespace

QuadBatch::QuadBatch(SDL_Renderer* renderer, bool preferCopies, const Canvas* output)
    : m_renderer(renderer), m_preferCopies(preferCopies), m_output(output)
{
    m_vertices.reserve(4 * 256);
    m_indices.reserve(6 * 256);
}

QuadBatch::~QuadBatch()
{
    if (m_kept)
        SDL_DestroyTexture(m_kept);
    DropScaledCopies(true);
}

bool QuadBatch::Quad::operator==(const Quad& other) const
{
    return texture == other.texture && blend == other.blend && opaque == other.opaque && colour.r == other.colour.r &&
           colour.g == other.colour.g && colour.b == other.colour.b && colour.a == other.colour.a &&
           std::equal(std::begin(corners), std::end(corners), std::begin(other.corners));
}

void QuadBatch::Add(SDL_Texture* texture, SDL_BlendMode blend, const Corner (&corners)[4], SDL_Color colour,
                    bool opaque, SeeThroughMask mask)
{
    Quad quad{texture, blend, {corners[0], corners[1], corners[2], corners[3]}, colour, opaque, mask};
    m_frame.push_back(quad);
    ++m_quadCount;
}

void QuadBatch::Clear(SDL_Color colour)
{
    FlushClear();
    m_clearPending = true;
    m_clearColour = colour;
}

void QuadBatch::FlushClear()
{
    if (!m_clearPending)
        return;
    m_clearPending = false;
    SDL_SetRenderDrawColor(m_renderer, m_clearColour.r, m_clearColour.g, m_clearColour.b, m_clearColour.a);
    SDL_RenderClear(m_renderer);
    NoteCleared(m_clearColour);
}

void QuadBatch::NoteCleared(SDL_Color colour)
{
    m_onScreen.clear();
    m_onScreenClear = colour;
    const SDL_Surface* pixels = m_output ? m_output->Pixels() : nullptr;
    m_onScreenValid = m_preferCopies && pixels && !SDL_GetRenderTarget(m_renderer);
    m_onScreenSurface = pixels;
    m_onScreenPixels = pixels ? pixels->pixels : nullptr;
    m_onScreenTextures = m_scaledTextures;
    SDL_GetRendererOutputSize(m_renderer, &m_onScreenWidth, &m_onScreenHeight);
}

void QuadBatch::Flush(unsigned textures)
{
    m_usedFromCache = 0;
    if (textures != m_scaledTextures) {
        DropScaledCopies(true); // a texture they were made from may be gone
        m_scaledTextures = textures;
    }
    if (textures != m_onScreenTextures)
        m_onScreenValid = false; // a texture it shows may be gone, and its address taken by another
    bool useKept = false;
    if (m_preferCopies) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(m_renderer, &width, &height);
        if (textures != m_keptTextures || width != m_keptWidth || height != m_keptHeight)
            m_keptValid = false; // a picture may have changed under the same texture, or the output did
        FindKeepable();
        // Worth keeping: several quads, the same two frames running (a texture made every frame costs more).
        constexpr std::size_t kWorthKeeping = 2;
        if (m_keptValid && m_candidates == m_keptQuads) {
            useKept = true;
        } else if (m_candidates.size() >= kWorthKeeping && m_candidates == m_lastCandidates) {
            m_keptTextures = textures;
            useKept = KeepBackgrounds();
        }
        m_lastCandidates.swap(m_candidates);
    }
    m_drawings.clear();
    if (m_preferCopies && m_redrawChangesOnly)
        for (const Quad& quad : m_frame)
            m_drawings.push_back(DrawingOf(quad));
    if (m_clearPending && FindChangedAreas(useKept)) {
        m_clearPending = false;
        DrawChangedAreas(useKept);
        NoteCleared(m_clearColour);
    } else {
        DrawWhole(useKept);
    }
    // Flushes without a clear between them pile up on the output; past a few frames' worth it is drawn whole.
    constexpr std::size_t kMostShown = 16384;
    if (m_onScreenValid && m_drawings.size() == m_frame.size() && m_onScreen.size() + m_frame.size() <= kMostShown)
        m_onScreen.insert(m_onScreen.end(), m_drawings.begin(), m_drawings.end());
    else
        m_onScreenValid = false;
    m_previous.swap(m_frame);
    m_frame.clear();
    ++m_frameNumber;
    DropScaledCopies(false);
}

void QuadBatch::DrawWhole(bool useKept)
{
    const SDL_Color black{0, 0, 0, 255};
    if (useKept && m_clearPending && std::memcmp(&m_clearColour, &black, sizeof black) == 0) {
        m_clearPending = false; // the kept copy sets every pixel
        NoteCleared(black);
    }
    FlushClear();
    if (useKept) {
        SDL_SetTextureBlendMode(m_kept, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(m_renderer, m_kept, nullptr, nullptr);
        m_usedFromCache = m_keptQuads.size();
    }
    for (std::size_t i = 0; i < m_frame.size(); ++i)
        if (!useKept || !m_keepable[i])
            Draw(m_frame[i]);
    FlushGeometry();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    m_redrawnPixels = static_cast<long long>(width) * height;
}

void QuadBatch::DropScaledCopies(bool all)
{
    constexpr unsigned kUnusedFrames = 240; // an animation or a page comes back to its pictures within this
    std::erase_if(m_scaled, [&](const Scaled& scaled) {
        const bool drop = all || m_frameNumber - scaled.lastFrame > kUnusedFrames;
        if (drop) {
            SDL_DestroyTexture(scaled.copy);
            m_smallScaled -= scaled.small ? 1 : 0;
        }
        return drop;
    });
    m_scaledAskedBefore.swap(m_scaledAsked);
    m_scaledAsked.clear();
    if (all)
        m_scaledAskedBefore.clear();
}

bool QuadBatch::HasScaledCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height) const
{
    const ScaledKey key{texture, source.x, source.y, source.w, source.h, width, height};
    return std::any_of(m_scaled.begin(), m_scaled.end(), [&](const Scaled& scaled) { return scaled.key == key; });
}

SDL_Texture* QuadBatch::ScaledCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                                   SeeThroughMask& mask)
{
    const ScaledKey key{texture, source.x, source.y, source.w, source.h, width, height};
    const int words = (width + 63) / 64;
    for (Scaled& scaled : m_scaled)
        if (scaled.key == key) {
            scaled.lastFrame = m_frameNumber;
            if (!scaled.seeThrough.empty())
                mask = SeeThroughMask{scaled.seeThrough.data(), words, width, height};
            return scaled.copy;
        }
    // Only what stays at its size is worth a copy (a picture growing or shrinking would make one a frame); but
    // a small picture drawn many times at once (particles) comes back to the same few whole-pixel sizes, each
    // cheap to keep.
    constexpr std::size_t kMostCopies = 64;
    constexpr std::size_t kMostSmallCopies = 256;
    const bool small = IsSmallPicture(source);
    if (small ? m_smallScaled >= kMostSmallCopies
              : std::find(m_scaledAskedBefore.begin(), m_scaledAskedBefore.end(), key) == m_scaledAskedBefore.end() ||
                    m_scaled.size() - m_smallScaled >= kMostCopies) {
        if (!small)
            m_scaledAsked.push_back(key);
        return nullptr;
    }
    SDL_Texture* copy =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy)
        return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(m_renderer, texture, &source, nullptr);
    // Which of its pixels show through, so that its opaque rows are copied without blending.
    std::vector<std::uint64_t> seeThrough;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0) {
        seeThrough.assign(static_cast<std::size_t>(words) * static_cast<std::size_t>(height), 0);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                if ((pixels[static_cast<std::size_t>(row) * width + column] >> 24) != 255)
                    seeThrough[static_cast<std::size_t>(row) * words + column / 64] |= std::uint64_t{1}
                                                                                       << (column % 64);
    }
    SDL_SetRenderTarget(m_renderer, target);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    m_scaled.push_back(Scaled{key, copy, std::move(seeThrough), m_frameNumber, small});
    m_smallScaled += small ? 1 : 0;
    if (!m_scaled.back().seeThrough.empty())
        mask = SeeThroughMask{m_scaled.back().seeThrough.data(), words, width, height};
    return copy;
}

void QuadBatch::FindKeepable()
{
    m_keepable.assign(m_frame.size(), false);
    m_changed.clear();
    m_candidates.clear();
    constexpr float kMargin = 2.0f; // pixels a copy may round outwards
    for (std::size_t i = 0; i < m_frame.size(); ++i) {
        const Quad& quad = m_frame[i];
        const CornerBounds bounds = BoundsOf(quad.corners);
        SDL_FRect box{bounds.left - kMargin, bounds.top - kMargin, 0.0f, 0.0f};
        box.w = bounds.right - box.x + kMargin;
        box.h = bounds.bottom - box.y + kMargin;
        bool keep = i < m_previous.size() && quad == m_previous[i];
        for (std::size_t j = 0; keep && j < m_changed.size(); ++j) {
            const SDL_FRect& other = m_changed[j];
            keep = box.x >= other.x + other.w || other.x >= box.x + box.w || box.y >= other.y + other.h ||
                   other.y >= box.y + box.h;
        }
        if (keep) {
            m_keepable[i] = true;
            m_candidates.push_back(quad);
        } else {
            m_changed.push_back(box);
        }
    }
}

bool QuadBatch::KeepBackgrounds()
{
    m_keptValid = false;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    if (!m_kept || width != m_keptWidth || height != m_keptHeight) {
        if (m_kept)
            SDL_DestroyTexture(m_kept);
        m_kept = SDL_CreateTexture(m_renderer, KeptFormat(m_renderer), SDL_TEXTUREACCESS_TARGET, width, height);
        if (!m_kept)
            m_kept = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        m_keptWidth = width;
        m_keptHeight = height;
        if (!m_kept)
            return false;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, m_kept) != 0)
        return false;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    for (const Quad& quad : m_candidates)
        Draw(quad);
    FlushGeometry();
    SDL_SetRenderTarget(m_renderer, screen);
    m_keptQuads = m_candidates;
    m_keptValid = true;
    return true;
}

void QuadBatch::Draw(const Quad& quad)
{
    if (m_preferCopies) {
        const bool drawn = quad.texture ? TryCopy(quad) : TryFill(quad.blend, quad.corners, quad.colour);
        if (drawn)
            return;
    }
    if (!m_vertices.empty() && (quad.texture != m_texture || quad.blend != m_blend))
        FlushGeometry();
    m_texture = quad.texture;
    m_blend = quad.blend;
    const int first = static_cast<int>(m_vertices.size());
    for (const Corner& corner : quad.corners)
        m_vertices.push_back(SDL_Vertex{SDL_FPoint{corner.x, corner.y}, quad.colour, SDL_FPoint{corner.u, corner.v}});
    for (int index : {0, 1, 2, 0, 2, 3})
        m_indices.push_back(first + index);
}

void QuadBatch::FlushGeometry()
{
    if (m_vertices.empty())
        return;
    if (m_texture)
        SDL_SetTextureBlendMode(m_texture, m_blend);
    else
        SDL_SetRenderDrawBlendMode(m_renderer, m_blend);
    SDL_RenderGeometry(m_renderer, m_texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                       static_cast<int>(m_indices.size()));
    m_vertices.clear();
    m_indices.clear();
}

bool QuadBatch::PlanCopy(const Quad& quad, CopyPlan& plan) const
{
    const Corner(&c)[4] = quad.corners;
    QuadEdges frame;
    if (!RectangleFrame(c, frame))
        return false;
    // Where the texture's own axes (u to the right, v down) lie on the output: an upright rectangle has u along
    // the box's bottom edge and v down its left edge; a sheet's quarter-turned rectangle has u up the left edge
    // and v along the bottom edge.
    const bool upright = c[0].u == c[3].u && c[1].u == c[2].u && c[0].v == c[1].v && c[2].v == c[3].v &&
                         c[0].u < c[1].u && c[3].v < c[0].v;
    const bool turned = c[0].u == c[1].u && c[2].u == c[3].u && c[0].v == c[3].v && c[1].v == c[2].v &&
                        c[0].u < c[3].u && c[0].v < c[1].v;
    if (!upright && !turned)
        return false;
    const float uX = upright ? frame.ex : frame.fx, uY = upright ? frame.ey : frame.fy;
    const float vX = upright ? -frame.fx : frame.ex, vY = upright ? -frame.fy : frame.ey;
    const float uLength = upright ? frame.width : frame.height, vLength = upright ? frame.height : frame.width;
    const float u0 = upright ? c[3].u : c[0].u, u1 = upright ? c[2].u : c[3].u;
    const float v0 = upright ? c[3].v : c[0].v, v1 = upright ? c[0].v : c[1].v;

    int textureWidth = 0, textureHeight = 0;
    if (SDL_QueryTexture(quad.texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0)
        return false;
    const int left = static_cast<int>(std::lround(u0 * textureWidth));
    const int top = static_cast<int>(std::lround(v0 * textureHeight));
    plan.source = SDL_Rect{left, top, static_cast<int>(std::lround(u1 * textureWidth)) - left,
                           static_cast<int>(std::lround(v1 * textureHeight)) - top};
    // Turn (clockwise on screen) of the texture's u axis; mirrored when v is not a clockwise quarter from u.
    float degrees = std::atan2(uY, uX) * 180.0f / kPi;
    const bool mirrored = uX * vY - uY * vX < 0.0f;
    int flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (mirrored && std::fabs(std::fabs(degrees) - 180.0f) < 0.01f) {
        degrees = 0.0f; // turned half round and mirrored top to bottom = mirrored left to right
        flip = SDL_FLIP_HORIZONTAL;
    }
    if (std::fabs(degrees) < 0.01f)
        degrees = 0.0f;
    plan.degrees = degrees;
    plan.flip = static_cast<SDL_RendererFlip>(flip);
    plan.straight = degrees == 0.0f && flip == SDL_FLIP_NONE;
    const float centreX = c[0].x + (frame.ex + frame.fx) * 0.5f, centreY = c[0].y + (frame.ey + frame.fy) * 0.5f;
    plan.target = SDL_FRect{centreX - uLength * 0.5f, centreY - vLength * 0.5f, uLength, vLength};
    // The renderer truncates a copy's place to whole pixels.
    plan.place = SDL_Rect{static_cast<int>(plan.target.x), static_cast<int>(plan.target.y),
                          static_cast<int>(plan.target.w), static_cast<int>(plan.target.h)};
    return true;
}

bool QuadBatch::TryCopy(const Quad& quad)
{
    SDL_Texture* texture = quad.texture;
    SDL_BlendMode blend = quad.blend;
    const SDL_Color colour = quad.colour;
    CopyPlan plan;
    if (!PlanCopy(quad, plan))
        return false;
    const SDL_Rect& source = plan.source;
    const SDL_FRect& target = plan.target;
    if (source.w <= 0 || source.h <= 0)
        return true; // less than a pixel of picture: nothing to show

    FlushGeometry(); // keep the drawing order
    const float degrees = plan.degrees;
    const SDL_RendererFlip flip = plan.flip;
    const bool plain = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
    const bool straight = plan.straight;
    if (quad.opaque && blend == SDL_BLENDMODE_BLEND && colour.a == 255 && straight)
        blend = SDL_BLENDMODE_NONE; // nothing shows through: a plain copy
    else if (blend == SDL_BLENDMODE_BLEND && plain && straight && quad.mask.Known() &&
             CopyInBands(texture, source, target, quad.mask))
        return true;
    if (WantsScaledCopy(plan)) {
        // Scaling as it copies costs the software renderer several times a plain copy: a picture drawn at the
        // same other size frame after frame is scaled once.
        const SDL_Rect& place = plan.place;
        SeeThroughMask scaledMask;
        if (SDL_Texture* scaled = ScaledCopy(texture, source, place.w, place.h, scaledMask)) {
            const SDL_Rect whole{0, 0, place.w, place.h};
            const SDL_FRect at{static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.w),
                               static_cast<float>(place.h)};
            if (blend == SDL_BLENDMODE_BLEND && plain && scaledMask.Known() &&
                CopyInBands(scaled, whole, at, scaledMask))
                return true;
            SDL_SetTextureBlendMode(scaled, blend);
            SDL_SetTextureColorMod(scaled, colour.r, colour.g, colour.b);
            SDL_SetTextureAlphaMod(scaled, colour.a);
            SDL_RenderCopy(m_renderer, scaled, nullptr, &place);
            return true;
        }
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    if (straight)
        SDL_RenderCopyF(m_renderer, texture, &source, &target);
    else
        SDL_RenderCopyExF(m_renderer, texture, &source, &target, degrees, nullptr, flip);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

bool QuadBatch::WantsScaledCopy(const CopyPlan& plan)
{
    constexpr int kSmallestScaledCopy = 64 * 64; // pixels; below it the copy's own cost is most of a draw
    const SDL_Rect& place = plan.place;
    return plan.straight && (place.w != plan.source.w || place.h != plan.source.h) && place.w > 0 && place.h > 0 &&
           (place.w * place.h >= kSmallestScaledCopy || IsSmallPicture(plan.source));
}

bool QuadBatch::CopyInBands(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                            const SeeThroughMask& mask)
{
    // The renderer cuts a copy's place and size to whole pixels by truncation; the bands are cut on those same
    // pixels, so together they cover exactly what the one copy would, row for row.
    const SDL_Rect place{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                         static_cast<int>(target.h)};
    if (place.w != source.w || place.h != source.h || !mask.Holds(source.x, source.y, source.w, source.h))
        return false; // scaled: rows do not go one to one
    // Opaque bands shorter than this are blended with their neighbours: a copy call costs more than it saves.
    constexpr int kShortestOpaqueBand = 8;
    m_opaqueRows.assign(static_cast<std::size_t>(source.h), false);
    int opaqueRows = 0;
    for (int row = 0; row < source.h; ++row)
        if (mask.RowOpaque(source.y + row, source.x, source.w)) {
            m_opaqueRows[static_cast<std::size_t>(row)] = true;
            ++opaqueRows;
        }
    if (opaqueRows < kShortestOpaqueBand)
        return false;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    auto copyRows = [&](int first, int count, SDL_BlendMode blend) {
        if (count <= 0)
            return;
        const SDL_Rect from{source.x, source.y + first, source.w, count};
        const SDL_Rect to{place.x, place.y + first, place.w, count};
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderCopy(m_renderer, texture, &from, &to);
    };
    int blendedFrom = 0; // the first row not drawn yet
    for (int row = 0; row < source.h;) {
        if (!m_opaqueRows[static_cast<std::size_t>(row)]) {
            ++row;
            continue;
        }
        int end = row;
        while (end < source.h && m_opaqueRows[static_cast<std::size_t>(end)])
            ++end;
        if (end - row >= kShortestOpaqueBand) {
            copyRows(blendedFrom, row - blendedFrom, SDL_BLENDMODE_BLEND);
            copyRows(row, end - row, SDL_BLENDMODE_NONE);
            blendedFrom = end;
        }
        row = end;
    }
    copyRows(blendedFrom, source.h - blendedFrom, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

bool QuadBatch::TryFill(SDL_BlendMode blend, const Corner (&c)[4], SDL_Color colour)
{
    if (!AlongTheAxes(c))
        return false; // only rectangles along the axes fill as rectangles
    FlushGeometry();
    const CornerBounds bounds = BoundsOf(c);
    const SDL_FRect area{bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
    if (FillIntoOutput(area, colour, blend))
        return true;
    SDL_SetRenderDrawBlendMode(m_renderer, blend);
    SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(m_renderer, &area);
    return true;
}

bool QuadBatch::FillIntoOutput(const SDL_FRect& area, SDL_Color colour, SDL_BlendMode blend)
{
    // Only large translucent fills on whole pixels (a dimmer over the screen): the renderer fills opaque ones
    // fast, and how it rounds a fractional edge is its own business.
    constexpr float kSmallestArea = 64.0f * 64.0f;
    if (!m_output || blend != SDL_BLENDMODE_BLEND || colour.a == 0 || colour.a == 255 ||
        area.w * area.h < kSmallestArea || area.x != std::floor(area.x) || area.y != std::floor(area.y) ||
        area.w != std::floor(area.w) || area.h != std::floor(area.h) || SDL_GetRenderTarget(m_renderer))
        return false;
    float scaleX = 0.0f, scaleY = 0.0f;
    SDL_RenderGetScale(m_renderer, &scaleX, &scaleY);
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    SDL_Surface* output = m_output->Pixels();
    if (!output || scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0 || viewport.w != output->w ||
        viewport.h != output->h)
        return false;
    SDL_Rect pixels{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                    static_cast<int>(area.h)};
    if (SDL_RenderIsClipEnabled(m_renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(m_renderer, &clip);
        if (!SDL_IntersectRect(&pixels, &clip, &pixels))
            return true; // all of it clipped away
    }
    SDL_RenderFlush(m_renderer); // what was drawn before goes under it
    return m_blendedFill.Fill(output, pixels, colour, blend);
}

} // namespace platform::desktop
