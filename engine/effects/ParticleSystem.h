#pragma once

#include "engine/core/RefPtr.h"
#include "engine/effects/ParticleConfig.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Texture2D.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {

/// A particle effect (gravity mode): emits and ages its particles in its scheduled update, so only while it
/// is in the running scene. Particles live in a fixed-capacity array: no allocation per frame. Its random
/// draws come from an engine of its own, so effects never shift the game's rand() sequence.
/// With no renderer attached (Director::isRendererAttached) it keeps only its clock (active, elapsed,
/// stopping after its duration) and holds no particles, unless auto-removal waits for its last one.
///
/// Drawing: each of the first getParticleCount() particles is the whole texture as a square of side
/// `size`, centred on getParticleLocalPosition(particle, getEmitterOrigin()) in the emitter's space, turned
/// by `rotation` degrees, tinted by `colour` (0..1), blended additively when isBlendAdditive().
class ParticleSystem : public Node {
public:
    using Colour = ParticleConfig::Colour;

    /// Where particles live once emitted: in the world (they stay behind when the emitter moves), relative
    /// to the emitter's parent, or in the emitter's own space (they move with it).
    enum class PositionType { FREE, RELATIVE, GROUPED };

    struct Particle {
        Vec2 pos;      ///< relative to where it was emitted (GROUPED: in the emitter's space)
        Vec2 startPos; ///< the emitter's origin at emission (world for FREE, parent space for RELATIVE)
        Vec2 dir;      ///< velocity, points per second
        Colour colour;
        Colour deltaColour;
        float size{0.0f};
        float deltaSize{0.0f};
        float rotation{0.0f};
        float deltaRotation{0.0f};
        float radialAccel{0.0f};
        float tangentialAccel{0.0f};
        float timeToLive{0.0f};
    };

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// Starts emitting again from the beginning and clears the live particles.
    void resetSystem();
    /// Stops emitting; the live particles age out.
    void stopSystem();
    bool isActive() const { return m_active; }
    bool isFull() const { return m_particleCount >= getTotalParticles(); }

    /// Removes the effect from its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }

    int getParticleCount() const { return m_particleCount; }
    int getTotalParticles() const { return m_totalParticles; }
    const Particle& getParticle(int index) const { return m_particles[static_cast<std::size_t>(index)]; }
    /// The emitter's current origin in the space particles' startPos is kept in.
    Vec2 getEmitterOrigin() const;
    /// Where a live particle is drawn in the emitter's own space, given getEmitterOrigin() of this frame.
    Vec2 getParticleLocalPosition(const Particle& particle, const Vec2& emitterOrigin) const;

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    /// The settings in use; changes apply to particles emitted afterwards.
    ParticleConfig& getConfig() { return m_config; }
    const ParticleConfig& getConfig() const { return m_config; }
    float getEmissionRate() const { return m_config.emissionRate; }
    void setEmissionRate(float rate) { m_config.emissionRate = rate; }
    float getDuration() const { return m_config.duration; }
    void setDuration(float duration) { m_config.duration = duration; }
    float getLife() const { return m_config.life; }
    void setLife(float life) { m_config.life = life; }
    float getElapsed() const { return static_cast<float>(m_elapsed); }
    const std::string& getFileName() const { return m_fileName; }
    /// Whether the description asks for additive blending (glows, flames).
    bool isBlendAdditive() const { return m_config.blendAdditive; }

    /// Restarts this effect's own random sequence.
    void setRandomSeed(std::uint32_t seed)
    {
        m_seed = seed;
        m_random.reset();
    }

protected:
    ParticleSystem() = default;
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config);

private:
    /// Emits one particle from `origin` (getEmitterOrigin() of this frame).
    void emitParticle(const Vec2& origin);
    void ageParticles(float dt);
    float randomMinus1To1();

    ParticleConfig m_config;
    // Sized to maxParticles at the first frame that simulates: an effect nobody draws holds none (one per fire ball).
    std::vector<Particle> m_particles;
    int m_totalParticles = 0;
    int m_particleCount{0};
    double m_emitCounter{0.0};
    double m_elapsed{0.0};
    bool m_active{false};
    bool m_autoRemoveOnFinish{false};
    PositionType m_positionType{PositionType::FREE};
    RefPtr<Texture2D> m_texture;
    std::string m_fileName;
    // Seeded at the first draw: seeding fills the whole state, and an effect nobody draws never draws.
    std::uint32_t m_seed = std::mt19937::default_seed;
    std::optional<std::mt19937> m_random;
};

} // namespace engine
