/*
 * Keeps the count inside the object: the release that brings it to 0 deletes the object, so a
 * caller must not touch it after giving up its last reference.
 */
#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain()
{
    ENGINE_ASSERT(m_referenceCount > 0, "reference count should be greater than 0");
    ++m_referenceCount;
}

void Ref::release()
{
    ENGINE_ASSERT(m_referenceCount > 0, "reference count should be greater than 0");
    // The count is unsigned, so decrementing 0 would wrap round.
    if (m_referenceCount == 0)
        return;
    if (--m_referenceCount == 0)
        delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

} // namespace engine
