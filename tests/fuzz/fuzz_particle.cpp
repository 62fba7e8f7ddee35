// Particle descriptions (".plist") as a particle effect reads them: any bytes as the description, then the
// effect run for a few seconds of frames, and past its end.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/PlistReader.h"
#include "engine/effects/ParticleConfig.h"
#include "engine/effects/ParticleSystemQuad.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::ReadResourcesFromScratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::PlistValue root;
    std::string error;
    engine::ParticleConfig config;
    if (engine::PlistReader::readText(text, root, error) && engine::ParticleConfig::fromPlist(root, config, error)) {
        if (engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::createWithConfig(config)) {
            for (int frame = 0; frame < 120; ++frame)
                effect->update(1.0f / 30.0f);
            effect->update(1.0e6f);
            effect->update(0.0f);
            if (effect->getParticleCount() > effect->getTotalParticles())
                std::abort();
        }
    }
    // The same bytes as a file, loaded by name.
    Fuzz::WriteScratchFile("fuzz_particle.plist", data, size);
    if (engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create("fuzz_particle.plist"))
        effect->update(0.5f);
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
