#pragma once

#include <cstddef>

namespace Reliability {

/// What a long session must not let grow: the live heap and the open file descriptors of this process.
struct ProcessGauge {
    std::size_t heapBytes = 0;   ///< bytes allocated and not yet freed
    std::size_t residentKiB = 0; ///< for the log; the sanitizers' shadow memory makes it a poor yardstick
    int openFiles = 0;
    std::size_t pictures = 0;     ///< textures in the engine's cache
    std::size_t spriteFrames = 0; ///< frames in the engine's cache

    static ProcessGauge Now();
};

} // namespace Reliability
