#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Small blocks kept for reuse once freed, one free list per size class. Things the engine makes and drops every
/// few frames (actions and their lists) then cost no heap allocation once a play has warmed up; the blocks stay
/// with the engine, as many as were ever alive at once. One thread, like the rest of the engine. Larger blocks,
/// and every block in an address-sanitized build (so that a use after free is still caught), go to the heap.
void* recycledAllocate(std::size_t size);
void recycledFree(void* block, std::size_t size) noexcept;

/// A standard allocator over the recycled blocks, for the containers of short-lived engine objects.
template <class T>
struct RecycledAllocator {
    using value_type = T;

    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) noexcept
    {}

    T* allocate(std::size_t n) { return static_cast<T*>(recycledAllocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { recycledFree(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const RecycledAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace engine
