/*
 * Keeps one static rectangle read from the director and derives edge midpoints, corners and the
 * centre from it. Each accessor calls lazyInit first, so they may be called in any order. The
 * director must already know its visible size at the first call, because a non-zero size is then
 * kept until ResetForTesting.
 */
#include "VisibleRect.h"

#include "engine/time/Director.h"

namespace Bramblewick {

engine::Rect VisibleRect::s_visibleRect;

void VisibleRect::lazyInit()
{
    // A size of zero by zero doubles as the "not read yet" mark, so while the director still
    // reports no size, each call asks it again.
    if (s_visibleRect.size.width == 0.0f && s_visibleRect.size.height == 0.0f) {
        engine::Director* director = engine::Director::getInstance();
        s_visibleRect.size = director->getVisibleSize();
        s_visibleRect.origin = director->getVisibleOrigin();
    }
}

void VisibleRect::ResetForTesting()
{
    s_visibleRect = engine::Rect();
}

engine::Rect VisibleRect::getVisibleRect()
{
    lazyInit();
    return s_visibleRect;
}

engine::Vec2 VisibleRect::left()
{
    lazyInit();
    return {s_visibleRect.origin.x, s_visibleRect.origin.y + s_visibleRect.size.height / 2};
}

engine::Vec2 VisibleRect::right()
{
    lazyInit();
    // With origin (0, 100) and size 720 x 1080 this gives (720, 640): the origin counts on both
    // axes.
    return {s_visibleRect.origin.x + s_visibleRect.size.width, s_visibleRect.origin.y + s_visibleRect.size.height / 2};
}

engine::Vec2 VisibleRect::top()
{
    lazyInit();
    return {s_visibleRect.origin.x + s_visibleRect.size.width / 2, s_visibleRect.origin.y + s_visibleRect.size.height};
}

engine::Vec2 VisibleRect::bottom()
{
    lazyInit();
    return {s_visibleRect.origin.x + s_visibleRect.size.width / 2, s_visibleRect.origin.y};
}

engine::Vec2 VisibleRect::center()
{
    lazyInit();
    return {s_visibleRect.origin.x + s_visibleRect.size.width / 2,
            s_visibleRect.origin.y + s_visibleRect.size.height / 2};
}

engine::Vec2 VisibleRect::leftTop()
{
    lazyInit();
    return {s_visibleRect.origin.x, s_visibleRect.origin.y + s_visibleRect.size.height};
}

engine::Vec2 VisibleRect::rightTop()
{
    lazyInit();
    return {s_visibleRect.origin.x + s_visibleRect.size.width, s_visibleRect.origin.y + s_visibleRect.size.height};
}

engine::Vec2 VisibleRect::leftBottom()
{
    lazyInit();
    return s_visibleRect.origin;
}

engine::Vec2 VisibleRect::rightBottom()
{
    lazyInit();
    return {s_visibleRect.origin.x + s_visibleRect.size.width, s_visibleRect.origin.y};
}

} // namespace Bramblewick
