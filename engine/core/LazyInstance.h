#pragma once

namespace engine {

/// The one instance of a cache that tests drop and make afresh: made when first asked for, deleted by
/// `destroy`, and left alone at exit. `T` makes it a friend when its constructor is private.
template <class T>
class LazyInstance {
public:
    static T* get()
    {
        if (s_instance == nullptr)
            s_instance = new T();
        return s_instance;
    }

    static void destroy()
    {
        delete s_instance;
        s_instance = nullptr;
    }

private:
    static inline T* s_instance = nullptr;
};

} // namespace engine
