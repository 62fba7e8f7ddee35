#pragma once

#include "engine/effects/ParticleSystem.h"

namespace engine {

/// The particle effect the game creates; every particle is a textured square for a renderer.
class ParticleSystemQuad : public ParticleSystem {
public:
    /// The effect of a ".plist" description; an empty, inactive effect (one log line) when the file is
    /// missing or malformed.
    static ParticleSystemQuad* create(const std::string& plistFile);
    /// An effect from settings in memory.
    static ParticleSystemQuad* createWithConfig(const ParticleConfig& config);

private:
    ParticleSystemQuad() = default;
};

} // namespace engine
