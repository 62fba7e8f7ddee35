/*
 * Collects objects in one process-wide list and releases them when clear() runs.
 */
#include "engine/AutoreleasePool.h"

#include "engine/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance()
{
    static AutoreleasePool* pool = new AutoreleasePool();
    return pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear()
{
    std::vector<Ref*> releasing;
    // Swapping first means a release() that adds to the pool does not disturb this loop; such
    // objects wait for the next clear().
    releasing.swap(m_objects);
    for (Ref* object : releasing)
        object->release();
}

bool AutoreleasePool::contains(Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

} // namespace engine
