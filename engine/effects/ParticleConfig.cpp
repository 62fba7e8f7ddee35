/*
 * Converts the top-level dictionary of a particle description into a ParticleConfig. Only a root
 * that is no dictionary or an unusable maxParticles makes it fail; other numbers go through a
 * helper that swaps non-finite values for a fallback. These fallbacks, not the defaults in the
 * struct, decide what a missing key means, and the two differ in places.
 */
#include "engine/effects/ParticleConfig.h"

#include <cmath>

namespace engine {

namespace {

// More than this is certainly a broken file, not an effect.
constexpr double kMaxParticlesLimit = 100000.0;

float numberAt(const PlistValue& root, const char* key, float fallback)
{
    const double value = root.numberAt(key, fallback);
    return std::isfinite(value) ? static_cast<float>(value) : fallback;
}

// Builds four keys from one prefix: "startColor" reads startColorRed, startColorGreen,
// startColorBlue and startColorAlpha. Callers pass 1 for base colours, giving opaque white when
// absent, and 0 for variances.
ParticleConfig::Colour colourAt(const PlistValue& root, const std::string& prefix, float fallback)
{
    return {numberAt(root, (prefix + "Red").c_str(), fallback), numberAt(root, (prefix + "Green").c_str(), fallback),
            numberAt(root, (prefix + "Blue").c_str(), fallback), numberAt(root, (prefix + "Alpha").c_str(), fallback)};
}

} // namespace

bool ParticleConfig::fromPlist(const PlistValue& root, ParticleConfig& out, std::string& error)
{
    out = ParticleConfig{};
    if (!root.isDict()) {
        error = "the top level is not a dictionary";
        return false;
    }
    // Read directly rather than through the helper, so that a non-finite count is refused instead
    // of replaced. Both 0 and the limit itself pass, and a fraction is cut off: 250.7 becomes 250.
    const double maxParticles = root.numberAt("maxParticles", 0.0);
    if (!std::isfinite(maxParticles) || maxParticles < 0.0 || maxParticles > kMaxParticlesLimit) {
        error = "maxParticles is out of range";
        return false;
    }
    ParticleConfig config;
    config.maxParticles = static_cast<int>(maxParticles);
    // Without this key the duration is 0, not the endless -1, and ParticleSystem::update stops
    // emitting after its first step of more than zero time.
    config.duration = numberAt(root, "duration", 0.0f);
    config.life = std::fmax(0.0f, numberAt(root, "particleLifespan", 0.0f));
    config.lifeVariance = numberAt(root, "particleLifespanVariance", 0.0f);
    // Spreads the full count over one lifespan: 100 particles living 2 seconds give 50 per second.
    // A life of 0 gives rate 0, which avoids the division and emits nothing unless the file sets a
    // rate.
    const float defaultRate = config.life > 0.0f ? static_cast<float>(config.maxParticles) / config.life : 0.0f;
    config.emissionRate = std::fmax(0.0f, numberAt(root, "emissionRate", defaultRate));
    config.speed = numberAt(root, "speed", 0.0f);
    config.speedVariance = numberAt(root, "speedVariance", 0.0f);
    config.angle = numberAt(root, "angle", 0.0f);
    config.angleVariance = numberAt(root, "angleVariance", 0.0f);
    config.gravityX = numberAt(root, "gravityx", 0.0f);
    config.gravityY = numberAt(root, "gravityy", 0.0f);
    config.radialAccel = numberAt(root, "radialAcceleration", 0.0f);
    config.radialAccelVariance = numberAt(root, "radialAccelVariance", 0.0f);
    config.tangentialAccel = numberAt(root, "tangentialAcceleration", 0.0f);
    config.tangentialAccelVariance = numberAt(root, "tangentialAccelVariance", 0.0f);
    config.sourceVarianceX = numberAt(root, "sourcePositionVariancex", 0.0f);
    config.sourceVarianceY = numberAt(root, "sourcePositionVariancey", 0.0f);
    config.startSize = numberAt(root, "startParticleSize", 0.0f);
    config.startSizeVariance = numberAt(root, "startParticleSizeVariance", 0.0f);
    // Absent means 0, so particles shrink away over their life; keeping the start size takes a
    // negative value in the file.
    config.endSize = numberAt(root, "finishParticleSize", 0.0f);
    config.endSizeVariance = numberAt(root, "finishParticleSizeVariance", 0.0f);
    config.startSpin = numberAt(root, "rotationStart", 0.0f);
    config.startSpinVariance = numberAt(root, "rotationStartVariance", 0.0f);
    config.endSpin = numberAt(root, "rotationEnd", 0.0f);
    config.endSpinVariance = numberAt(root, "rotationEndVariance", 0.0f);
    config.startColour = colourAt(root, "startColor", 1.0f);
    config.startColourVariance = colourAt(root, "startColorVariance", 0.0f);
    config.endColour = colourAt(root, "finishColor", 1.0f);
    config.endColourVariance = colourAt(root, "finishColorVariance", 0.0f);
    config.textureFileName = root.stringAt("textureFileName");
    // Exactly 1 selects additive blending; a missing key falls back to 771 and so leaves it off.
    config.blendAdditive = root.numberAt("blendFuncDestination", 771.0) == 1.0;
    out = config;
    return true;
}

} // namespace engine
