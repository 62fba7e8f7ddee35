/*
 * Routes the replaced forms of operator new through CountedAllocate, which adds to a running total
 * while the global flag is up, and pairs them with deletes that call free. The total is never
 * reset, so a reader takes the difference between two readings, as AllocationScope does. Flag and
 * total are plain variables without locking, meant for one measuring thread.
 */
#pragma once

// Counts the heap allocations made while counting is on. Include in exactly one .cpp of a program: it replaces the
// global operator new.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace BenchSupport {
inline bool g_countAllocations = false;
inline long g_allocations = 0;

/// Counts the allocations of its lifetime.
class AllocationScope {
public:
    AllocationScope() : m_start(g_allocations) { g_countAllocations = true; }
    // Lowers the shared flag outright instead of restoring its earlier value, so scopes must not
    // be nested: the end of an inner one stops the outer one's count.
    ~AllocationScope() { g_countAllocations = false; }
    long Count() const { return g_allocations - m_start; }

private:
    long m_start;
};
} // namespace BenchSupport

namespace {
void* CountedAllocate(std::size_t size, std::size_t alignment)
{
    // Counted before the memory is obtained, so a request that fails counts too.
    if (BenchSupport::g_countAllocations)
        ++BenchSupport::g_allocations;
    // malloc(0) may return null, which the throwing forms would take for exhausted memory.
    if (size == 0)
        size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100
    // bytes at alignment 64 become 128. The plain forms pass alignment 0 and so take malloc.
    void* memory = alignment > alignof(std::max_align_t)
                       ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                       : std::malloc(size);
    return memory;
}
} // namespace

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    if (void* memory = CountedAllocate(size, 0))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* memory = CountedAllocate(size, 0))
        return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    if (void* memory = CountedAllocate(size, static_cast<std::size_t>(alignment)))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    if (void* memory = CountedAllocate(size, static_cast<std::size_t>(alignment)))
        return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Null is passed on to the caller here, where the throwing forms raise bad_alloc.
    return CountedAllocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return CountedAllocate(size, 0);
}
void operator delete(void* memory) noexcept
{
    // free accepts memory from both malloc and aligned_alloc, and ignores null, so every delete
    // can share it.
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
#pragma GCC diagnostic pop
