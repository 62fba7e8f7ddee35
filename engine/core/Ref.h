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

/// Member-function handlers of the notification centre.
using SEL_CallFuncO = void (Ref::*)(Ref*);

/// Hands an object just made with `new` to the autorelease pool; returns it.
template <class T>
T* autoreleased(T* object)
{
    object->autorelease();
    return object;
}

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

} // namespace engine

#define callfuncO_selector(_SELECTOR) static_cast<::engine::SEL_CallFuncO>(&_SELECTOR)
