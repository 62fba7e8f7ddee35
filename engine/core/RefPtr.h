#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// One owned reference to a `Ref`: retains what it is given, releases it when reset, reassigned or destroyed.
/// A pointer from `create()` (auto-released) is taken as it is; one made with `new` is handed over with `adopt`,
/// which keeps the creation reference instead of adding one.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object) { retainObject(); }
    RefPtr(const RefPtr& other) : m_object(other.m_object) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr() { releaseObject(); }

    /// Takes over the reference `object` was created with (from `new`).
    static RefPtr adopt(T* object)
    {
        RefPtr owner;
        owner.m_object = object;
        return owner;
    }

    RefPtr& operator=(const RefPtr& other)
    {
        reset(other.m_object);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        if (this != &other) {
            T* old = std::exchange(m_object, std::exchange(other.m_object, nullptr));
            if (old != nullptr)
                old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* object)
    {
        reset(object);
        return *this;
    }
    RefPtr& operator=(std::nullptr_t)
    {
        reset();
        return *this;
    }

    /// Points at `object` (retained); the old one is released afterwards, so the same object again is kept.
    void reset(T* object = nullptr)
    {
        if (object != nullptr)
            object->retain();
        T* old = std::exchange(m_object, object);
        if (old != nullptr)
            old->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    void retainObject()
    {
        if (m_object != nullptr)
            m_object->retain();
    }
    void releaseObject()
    {
        if (T* old = std::exchange(m_object, nullptr))
            old->release();
    }

    T* m_object = nullptr;
};

/// A new `T` owned by the returned pointer alone (no auto-release).
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace engine
