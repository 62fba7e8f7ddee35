#include "engine/core/AutoreleasePool.h"

#include "engine/core/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance()
{
    static AutoreleasePool* pool = new AutoreleasePool();
    return pool;
}

void AutoreleasePool::addObject(Ref* object)
{
    m_objects.push_back(object);
}

void AutoreleasePool::clear()
{
    if (m_draining) {
        // A release drained the pool again: what was queued meanwhile goes through a list of its own.
        std::vector<Ref*> releasing;
        releasing.swap(m_objects);
        for (Ref* object : releasing)
            object->release();
        return;
    }
    m_draining = true;
    m_releasing.swap(m_objects);
    for (Ref* object : m_releasing)
        object->release();
    m_releasing.clear();
    m_draining = false;
}

bool AutoreleasePool::contains(Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

} // namespace engine
