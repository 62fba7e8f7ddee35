/*
 * Fills one snapshot of the process from three sources: the allocator's count of live bytes, the
 * kernel's files under /proc/self, and the sizes of the engine's two caches.
 */
#include "ProcessGauge.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <malloc.h>

#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PONDLIGHT_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PONDLIGHT_UNDER_ASAN 1
#endif
#ifdef PONDLIGHT_UNDER_ASAN
// The address sanitizer's own count (its allocator replaces malloc's); declared here since gcc ships no header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Reliability {

ProcessGauge ProcessGauge::Now()
{
    ProcessGauge gauge;
#ifdef PONDLIGHT_UNDER_ASAN
    gauge.heapBytes = __sanitizer_get_current_allocated_bytes();
#else
    gauge.heapBytes = mallinfo2().uordblks;
#endif
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line reads like "VmRSS:   1234 kB": substr(6) drops the label, and stoul skips the
        // blanks and stops at the unit, giving 1234.
        if (line.rfind("VmRSS:", 0) == 0)
            gauge.residentKiB = std::stoul(line.substr(6));
    }
    // The count includes the status stream, still open here, and the descriptor this listing uses,
    // so compare it only with another snapshot's count.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++gauge.openFiles;
    gauge.pictures = engine::TextureCache::getInstance()->getTextureCount();
    gauge.spriteFrames = engine::SpriteFrameCache::getInstance()->getSpriteFrameCount();
    return gauge;
}

} // namespace Reliability
