// The part of the batch that draws again only what changed since the frame the output shows.

#include "drawing/Canvas.h"
#include "drawing/QuadBatch.h"
#include "drawing/QuadShape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace platform::desktop {

SDL_Rect QuadBatch::BoxOf(const Quad& quad) const
{
    constexpr float kMargin = 2.0f; // pixels a copy may round outwards
    const auto [left, top, right, bottom] = BoundsOf(quad.corners);
    constexpr float kFar = 1e6f; // beyond any output; also catches corners that are not numbers
    if (!(left > -kFar && right < kFar && top > -kFar && bottom < kFar))
        return SDL_Rect{-1000000, -1000000, 2000000, 2000000};
    const int x0 = static_cast<int>(std::floor(left - kMargin)), y0 = static_cast<int>(std::floor(top - kMargin));
    const int x1 = static_cast<int>(std::ceil(right + kMargin)), y1 = static_cast<int>(std::ceil(bottom + kMargin));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

bool QuadBatch::Drawing::operator==(const Drawing& other) const
{
    if (texture != other.texture || blend != other.blend || opaque != other.opaque ||
        onWholePixels != other.onWholePixels || std::memcmp(&colour, &other.colour, sizeof colour) != 0)
        return false;
    if (onWholePixels)
        return SDL_RectEquals(&source, &other.source) && SDL_RectEquals(&place, &other.place);
    return std::equal(std::begin(corners), std::end(corners), std::begin(other.corners));
}

QuadBatch::Drawing QuadBatch::DrawingOf(const Quad& quad) const
{
    Drawing drawing{quad.texture, quad.blend, quad.colour, quad.opaque, false, {}, {}, {}, BoxOf(quad)};
    std::copy(std::begin(quad.corners), std::end(quad.corners), std::begin(drawing.corners));
    // The renderer cuts a fill's or an upright copy's place to whole pixels, its corner and its size each by
    // truncation; what it draws follows from those alone.
    if (!quad.texture) {
        if (AlongTheAxes(quad.corners)) {
            const CornerBounds b = BoundsOf(quad.corners);
            drawing.onWholePixels = true;
            drawing.place = SDL_Rect{static_cast<int>(b.left), static_cast<int>(b.top),
                                     static_cast<int>(b.right - b.left), static_cast<int>(b.bottom - b.top)};
        }
    } else if (CopyPlan plan; PlanCopy(quad, plan) && plan.straight) {
        drawing.onWholePixels = true;
        drawing.source = plan.source;
        drawing.place = plan.place;
    }
    return drawing;
}

bool QuadBatch::FindChangedAreas(bool useKept)
{
    if (!m_redrawChangesOnly || !m_onScreenValid || std::memcmp(&m_clearColour, &m_onScreenClear, sizeof m_clearColour))
        return false;
    const SDL_Surface* pixels = m_output->Pixels();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    if (pixels != m_onScreenSurface || !pixels || pixels->pixels != m_onScreenPixels || width != m_onScreenWidth ||
        height != m_onScreenHeight || SDL_GetRenderTarget(m_renderer))
        return false;
    // Clip rectangles are in output pixels only when nothing moves or scales the drawing.
    float scaleX = 0.0f, scaleY = 0.0f;
    SDL_RenderGetScale(m_renderer, &scaleX, &scaleY);
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0 || viewport.w != width ||
        viewport.h != height)
        return false;

    m_changes.Reset(width, height);
    // Past this share, one whole frame costs less than the areas' passes.
    constexpr double kMostChanged = 0.6;
    if (m_drawings.size() != m_frame.size())
        return false;
    // What the output shows and this frame, matched in order: a drawing that is in only one of them marks its
    // box. A few coming or going in the middle leave the matching of the rest as it was.
    constexpr std::size_t kLookAhead = 8;
    const std::vector<Drawing>& shown = m_onScreen;
    const std::vector<Drawing>& now = m_drawings;
    std::size_t i = 0, j = 0;
    while (i < shown.size() || j < now.size()) {
        if (i < shown.size() && j < now.size() && shown[i] == now[j]) {
            ++i;
            ++j;
            continue;
        }
        std::size_t came = 0, went = 0;
        for (std::size_t k = 1; k <= kLookAhead && came == 0 && went == 0; ++k) {
            if (i < shown.size() && j + k < now.size() && now[j + k] == shown[i])
                came = k;
            else if (j < now.size() && i + k < shown.size() && shown[i + k] == now[j])
                went = k;
        }
        if (came > 0) {
            for (; came > 0; --came)
                m_changes.Add(now[j++].box);
        } else if (went > 0) {
            for (; went > 0; --went)
                m_changes.Add(shown[i++].box);
        } else {
            if (i < shown.size())
                m_changes.Add(shown[i++].box);
            if (j < now.size())
                m_changes.Add(now[j++].box);
        }
        if (m_changes.Share() > kMostChanged)
            return false;
    }
    // A quad that reaches into an area but may not be drawn in pieces is drawn whole, in an area of its own
    // (which may then reach other such quads).
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t q = 0; q < m_frame.size(); ++q) {
            const SDL_Rect& box = m_drawings[q].box;
            if ((useKept && m_keepable[q]) || !m_changes.Touches(box) || m_changes.Encloses(box) ||
                MayDrawInPieces(m_frame[q]))
                continue;
            m_changes.AddWhole(box);
            grew = true;
        }
        if (m_changes.Share() > kMostChanged)
            return false;
    }
    return true;
}

bool QuadBatch::MayDrawInPieces(const Quad& quad) const
{
    if (!quad.texture)
        return AlongTheAxes(quad.corners); // else triangles
    CopyPlan plan;
    if (!PlanCopy(quad, plan))
        return false; // triangles
    // A turned or mirrored copy comes out the same clipped, but each draw of it turns the whole picture again.
    if (!plan.straight)
        return false;
    if (plan.source.w <= 0 || plan.source.h <= 0 || (plan.place.w == plan.source.w && plan.place.h == plan.source.h))
        return true;
    return WantsScaledCopy(plan) && HasScaledCopy(quad.texture, plan.source, plan.place.w, plan.place.h);
}

void QuadBatch::DrawChangedAreas(bool useKept)
{
    m_redrawnPixels = m_changes.Pixels();
    for (const SDL_Rect& area : m_changes.Areas()) {
        SDL_RenderSetClipRect(m_renderer, &area);
        if (useKept) {
            SDL_SetTextureBlendMode(m_kept, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(m_renderer, m_kept, &area, &area); // sets every pixel, as the clear would
        } else {
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE); // the renderer's clear ignores the clip
            SDL_SetRenderDrawColor(m_renderer, m_clearColour.r, m_clearColour.g, m_clearColour.b, m_clearColour.a);
            SDL_RenderFillRect(m_renderer, &area);
        }
        for (std::size_t q = 0; q < m_frame.size(); ++q)
            if ((!useKept || !m_keepable[q]) && SDL_HasIntersection(&m_drawings[q].box, &area))
                Draw(m_frame[q]);
        FlushGeometry();
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (useKept)
        m_usedFromCache = m_keptQuads.size();
}

} // namespace platform::desktop
