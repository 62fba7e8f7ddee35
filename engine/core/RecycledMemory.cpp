/*
 * Serves small blocks from free lists, one per 16-byte size class, and passes the rest to the
 * heap. A freed block goes to the head of its class's list and is the first one handed out again.
 * Both calls derive the class from the size alone, so a block must be freed with the size it was
 * allocated with.
 */
#include "engine/core/RecycledMemory.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_RECYCLE_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_RECYCLE_BLOCKS 0
#endif
#endif
#ifndef ENGINE_RECYCLE_BLOCKS
#define ENGINE_RECYCLE_BLOCKS 1
#endif

namespace engine {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestRecycled = 512;
constexpr std::size_t kSizeClasses = kLargestRecycled / kGranule;

/// A freed block holds the next free block of its class.
struct FreeBlock {
    // Stored in the freed block's own bytes, so the lists need no memory of their own.
    FreeBlock* next;
};

std::array<FreeBlock*, kSizeClasses>& freeLists()
{
    static std::array<FreeBlock*, kSizeClasses> lists{};
    return lists;
}

/// The class of a size, or kSizeClasses when it is not recycled.
std::size_t sizeClass(std::size_t size)
{
    if (!ENGINE_RECYCLE_BLOCKS || size > kLargestRecycled)
        return kSizeClasses;
    // Rounds up to a granule: 1..16 give class 0, 17 gives class 1 and 512 gives class 31, the
    // last.
    return size == 0 ? 0 : (size - 1) / kGranule;
}

} // namespace

void* recycledAllocate(std::size_t size)
{
    const std::size_t index = sizeClass(size);
    if (index == kSizeClasses)
        return ::operator new(size);
    FreeBlock*& head = freeLists()[index];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    // Allocates the full class size, not the requested one, so that the block later fits any
    // request of its class.
    return ::operator new((index + 1) * kGranule);
}

void recycledFree(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    const std::size_t index = sizeClass(size);
    if (index == kSizeClasses) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    FreeBlock*& head = freeLists()[index];
    freed->next = head;
    head = freed;
}

} // namespace engine
