#pragma once

namespace engine {

/// Reference-counted base. Created with a count of 1; release() at 0 deletes.
/// autorelease() hands the reference to the pool drained at the end of the frame.
class Ref {
public:
    virtual ~Ref();

    void retain();
    void release();
    /// Queues one release for the end of the current frame; returns this.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;
    Ref(const Ref&) : Ref() {}
    Ref& operator=(const Ref&) { return *this; }

private:
    unsigned int m_referenceCount = 1;
};

/// Member-function handler types of the notification centre and callbacks.
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(class Node*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_SCHEDULE = void (Ref::*)(float);

/// The body of a `create()`: takes an object just made with `new`, runs its init and hands it to the autorelease
/// pool; one whose init fails is deleted and null returned.
template <class T>
T* initAutoreleased(T* object)
{
    if (object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

/// Points `slot` at `value`, retaining the new object and releasing the old one (either may be null); the same
/// object again changes nothing.
template <class T>
void assignRetained(T*& slot, T* value)
{
    if (value == slot)
        return;
    if (value != nullptr)
        value->retain();
    if (slot != nullptr)
        slot->release();
    slot = value;
}

} // namespace engine

#define callfunc_selector(_SELECTOR) static_cast<::engine::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<::engine::SEL_CallFuncN>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<::engine::SEL_CallFuncO>(&_SELECTOR)
#define schedule_selector(_SELECTOR) static_cast<::engine::SEL_SCHEDULE>(&_SELECTOR)

/// Releases and clears a pointer if set.
#define ENGINE_SAFE_RELEASE_NULL(p)  \
    do {                             \
        if (p) {                     \
            (p)->release();          \
            (p) = nullptr;           \
        }                            \
    } while (0)
#define ENGINE_SAFE_RETAIN(p) \
    do {                      \
        if (p)                \
            (p)->retain();    \
    } while (0)
#define ENGINE_SAFE_RELEASE(p) \
    do {                       \
        if (p)                 \
            (p)->release();    \
    } while (0)
