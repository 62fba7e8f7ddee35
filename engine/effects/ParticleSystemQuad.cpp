#include "engine/effects/ParticleSystemQuad.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    auto* system = new ParticleSystemQuad();
    system->autorelease();
    system->initWithFile(plistFile);
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::createWithConfig(const ParticleConfig& config)
{
    auto* system = new ParticleSystemQuad();
    system->autorelease();
    system->initWithConfig(config);
    return system;
}

} // namespace engine
