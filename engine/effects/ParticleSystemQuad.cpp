/*
 * Both factories pass the new effect to autoreleased and return it whatever the init call reports,
 * so a failed load still yields an object.
 */
#include "engine/effects/ParticleSystemQuad.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    auto* system = autoreleased(new ParticleSystemQuad());
    system->initWithFile(plistFile);
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::createWithConfig(const ParticleConfig& config)
{
    auto* system = autoreleased(new ParticleSystemQuad());
    system->initWithConfig(config);
    return system;
}

} // namespace engine
