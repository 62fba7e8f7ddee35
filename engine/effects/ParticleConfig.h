#pragma once

#include "engine/core/PlistValue.h"

#include <string>

namespace engine {

/// The settings of a particle effect as read from its ".plist" description (gravity mode).
struct ParticleConfig {
    struct Colour {
        float r{1.0f};
        float g{1.0f};
        float b{1.0f};
        float a{1.0f};
    };

    int maxParticles{0};
    float duration{-1.0f};    ///< seconds; -1 emits for ever
    float emissionRate{0.0f}; ///< particles per second
    float life{0.0f};
    float lifeVariance{0.0f};
    float speed{0.0f};
    float speedVariance{0.0f};
    float angle{0.0f}; ///< degrees, 0 = right, 90 = up
    float angleVariance{0.0f};
    float gravityX{0.0f};
    float gravityY{0.0f};
    float radialAccel{0.0f};
    float radialAccelVariance{0.0f};
    float tangentialAccel{0.0f};
    float tangentialAccelVariance{0.0f};
    float sourceVarianceX{0.0f};
    float sourceVarianceY{0.0f};
    float startSize{0.0f};
    float startSizeVariance{0.0f};
    float endSize{-1.0f}; ///< -1 keeps the start size
    float endSizeVariance{0.0f};
    float startSpin{0.0f};
    float startSpinVariance{0.0f};
    float endSpin{0.0f};
    float endSpinVariance{0.0f};
    Colour startColour;
    Colour startColourVariance{0.0f, 0.0f, 0.0f, 0.0f};
    Colour endColour;
    Colour endColourVariance{0.0f, 0.0f, 0.0f, 0.0f};
    std::string textureFileName;
    bool blendAdditive{false}; ///< blendFuncDestination 1 (GL_ONE): colours add up

    /// Reads the settings from a description's top-level dictionary; false with a reason when unusable.
    static bool fromPlist(const PlistValue& root, ParticleConfig& out, std::string& error);
};

} // namespace engine
