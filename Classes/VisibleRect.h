#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace Bramblewick {

/// Edges, centre and corners of the visible screen in design points (origin bottom-left). Filled from the
/// director on first use and kept for the rest of the run; every layout is placed from these.
class VisibleRect {
public:
    static engine::Rect getVisibleRect();

    static engine::Vec2 left();
    static engine::Vec2 right();
    static engine::Vec2 top();
    static engine::Vec2 bottom();
    static engine::Vec2 center();
    static engine::Vec2 leftTop();
    static engine::Vec2 rightTop();
    static engine::Vec2 leftBottom();
    static engine::Vec2 rightBottom();

    /// Forgets the cached rectangle so the next call reads the director again. The game never needs it; tests
    /// and tools that change the screen size between launches do.
    static void ResetForTesting();

private:
    static void lazyInit();

    static engine::Rect s_visibleRect;
};

} // namespace Bramblewick
