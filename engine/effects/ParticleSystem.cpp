#include "engine/effects/ParticleSystem.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/PlistReader.h"
#include "engine/nodes/Texture2D.h"
#include "engine/nodes/TextureCache.h"
#include "engine/time/Director.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <unordered_map>
#include <utility>

#include <sys/stat.h>

namespace engine {

namespace {

// Each effect gets its own seed in creation order, so two effects differ yet a run repeats exactly.
std::uint32_t nextSeed()
{
    static std::uint32_t s_created = 0;
    ++s_created;
    return 0x9E3779B9u * s_created + 0x7F4A7C15u;
}

/// Parsed descriptions by full path, so that an effect made again and again (one per fire ball) is parsed once. The
/// file's text is kept with it and compared (a small read, unlike the parse): a description rewritten is parsed again.
struct ParsedParticleFile {
    std::string text;
    ParticleConfig config;
    /// What the file system said of the file when it was read, and whether it had then been left alone for a
    /// while: only then does the same answer prove the same text (a rewrite within the file system's clock tick
    /// can keep size and time), and the file is not read again.
    struct stat stamp;
    bool settled = false;
};

bool sameStamp(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

/// Whether the file was last changed two seconds or more ago. Only decides whether to read the file again, never
/// what an effect becomes, so the wall clock read here leaves a run as it is.
bool settledNow(const struct stat& stamp)
{
    const std::time_t changed = std::max(stamp.st_mtim.tv_sec, stamp.st_ctim.tv_sec);
    return std::time(nullptr) - changed >= 2;
}

bool readWholeFile(const std::string& path, std::string& text)
{
    // Read in blocks: an effect is made at every fire ball, and a stream read character by character cost more
    // than the rest of its making.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    text.clear();
    char block[4096];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        text.append(block, got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

std::unordered_map<std::string, ParsedParticleFile>& parsedParticleFiles()
{
    static std::unordered_map<std::string, ParsedParticleFile> s_parsed;
    return s_parsed;
}

float clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    m_fileName = plistFile;
    PlistValue root;
    std::string error;
    ParticleConfig config;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plistFile);
    struct stat stamp {};
    const bool stamped = !fullPath.empty() && ::stat(fullPath.c_str(), &stamp) == 0;
    auto parsed = parsedParticleFiles().find(fullPath);
    const bool known = parsed != parsedParticleFiles().end();
    if (known && stamped && parsed->second.settled && sameStamp(parsed->second.stamp, stamp)) {
        return initWithConfig(parsed->second.config);
    }
    std::string text;
    const bool readable = !fullPath.empty() && readWholeFile(fullPath, text);
    if (readable && known && parsed->second.text == text) {
        if (stamped) {
            parsed->second.stamp = stamp;
            parsed->second.settled = settledNow(stamp);
        }
        return initWithConfig(parsed->second.config);
    }
    if (fullPath.empty()) {
        error = "not found in the search paths";
    }
    if (fullPath.empty() || !PlistReader::readFile(fullPath, root, error) ||
        !ParticleConfig::fromPlist(root, config, error)) {
        log("Cannot load particle effect \"%s\": %s", plistFile.c_str(), error.c_str());
        init();
        m_active = false;
        return false;
    }
    if (readable) {
        ParsedParticleFile& kept = parsedParticleFiles()[fullPath];
        kept.text = std::move(text);
        kept.config = config;
        kept.stamp = stamp;
        kept.settled = stamped && settledNow(stamp);
    }
    return initWithConfig(config);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config)
{
    init();
    setRandomSeed(nextSeed());
    m_config = config;
    m_totalParticles = std::max(0, config.maxParticles);
    m_particles.clear();
    m_particleCount = 0;
    m_emitCounter = 0.0;
    m_elapsed = 0.0;
    m_active = true;
    if (!config.textureFileName.empty()) {
        setTexture(TextureCache::getInstance()->addImage(config.textureFileName));
    }
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    m_texture = texture;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::resetSystem()
{
    m_active = m_totalParticles > 0;
    m_elapsed = 0.0;
    m_emitCounter = 0.0;
    m_particleCount = 0;
}

void ParticleSystem::stopSystem()
{
    m_active = false;
    m_elapsed = m_config.duration;
    m_emitCounter = 0.0;
}

float ParticleSystem::randomMinus1To1()
{
    // Spelled out rather than std::uniform_real_distribution, whose output differs between libraries.
    if (!m_random) {
        m_random.emplace(m_seed);
    }
    return static_cast<float>(static_cast<double>((*m_random)()) / 4294967295.0 * 2.0 - 1.0);
}

Vec2 ParticleSystem::getEmitterOrigin() const
{
    switch (m_positionType) {
    case PositionType::FREE:
        return convertToWorldSpace(Vec2(0.0f, 0.0f));
    case PositionType::RELATIVE:
        return getPosition();
    case PositionType::GROUPED:
        break;
    }
    return Vec2(0.0f, 0.0f);
}

Vec2 ParticleSystem::getParticleLocalPosition(const Particle& particle, const Vec2& emitterOrigin) const
{
    if (m_positionType == PositionType::GROUPED) {
        return particle.pos;
    }
    return Vec2(particle.pos.x + particle.startPos.x - emitterOrigin.x,
                particle.pos.y + particle.startPos.y - emitterOrigin.y);
}

void ParticleSystem::emitParticle(const Vec2& origin)
{
    Particle& p = m_particles[static_cast<std::size_t>(m_particleCount)];
    ++m_particleCount;
    const ParticleConfig& c = m_config;

    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * randomMinus1To1());
    p.pos = Vec2(c.sourceVarianceX * randomMinus1To1(), c.sourceVarianceY * randomMinus1To1());
    p.startPos = origin;

    const float life = std::max(p.timeToLive, 1e-6f);
    const Colour start{clamp01(c.startColour.r + c.startColourVariance.r * randomMinus1To1()),
                       clamp01(c.startColour.g + c.startColourVariance.g * randomMinus1To1()),
                       clamp01(c.startColour.b + c.startColourVariance.b * randomMinus1To1()),
                       clamp01(c.startColour.a + c.startColourVariance.a * randomMinus1To1())};
    const Colour end{clamp01(c.endColour.r + c.endColourVariance.r * randomMinus1To1()),
                     clamp01(c.endColour.g + c.endColourVariance.g * randomMinus1To1()),
                     clamp01(c.endColour.b + c.endColourVariance.b * randomMinus1To1()),
                     clamp01(c.endColour.a + c.endColourVariance.a * randomMinus1To1())};
    p.colour = start;
    p.deltaColour = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                     (end.a - start.a) / life};

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * randomMinus1To1());
    if (c.endSize < 0.0f) {
        p.deltaSize = 0.0f; // -1: keeps its start size
    } else {
        const float endSize = std::max(0.0f, c.endSize + c.endSizeVariance * randomMinus1To1());
        p.deltaSize = (endSize - p.size) / life;
    }

    p.rotation = c.startSpin + c.startSpinVariance * randomMinus1To1();
    const float endSpin = c.endSpin + c.endSpinVariance * randomMinus1To1();
    p.deltaRotation = (endSpin - p.rotation) / life;

    const float radians = (c.angle + c.angleVariance * randomMinus1To1()) * 3.14159265358979f / 180.0f;
    const float speed = c.speed + c.speedVariance * randomMinus1To1();
    p.dir = Vec2(std::cos(radians) * speed, std::sin(radians) * speed);
    p.radialAccel = c.radialAccel + c.radialAccelVariance * randomMinus1To1();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * randomMinus1To1();
}

void ParticleSystem::update(float dt)
{
    if (dt < 0.0f || !std::isfinite(dt)) {
        return;
    }
    // Particles are only pictures: with nobody drawing them none is made or aged, unless the effect's end
    // removes it from the tree (that end waits for its last particle).
    const bool simulate = m_autoRemoveOnFinish || Director::getInstance()->isRendererAttached();
    if (!simulate) {
        m_particleCount = 0;
        m_emitCounter = 0.0;
    } else if (m_particles.size() != static_cast<std::size_t>(m_totalParticles)) {
        m_particles.assign(static_cast<std::size_t>(m_totalParticles), Particle{});
    }
    if (simulate && m_active && m_config.emissionRate > 0.0f) {
        const int capacity = getTotalParticles();
        if (m_particleCount < capacity) {
            m_emitCounter += static_cast<double>(m_config.emissionRate) * dt;
        }
        if (m_particleCount < capacity && m_emitCounter >= 1.0) {
            // The emitter does not move during the burst: find its origin once.
            const Vec2 origin = getEmitterOrigin();
            while (m_particleCount < capacity && m_emitCounter >= 1.0) {
                emitParticle(origin);
                m_emitCounter -= 1.0;
            }
        }
    }
    if (m_active) {
        m_elapsed += dt;
        if (m_config.duration >= 0.0f && m_elapsed > m_config.duration) {
            stopSystem();
        }
    }
    if (simulate) {
        ageParticles(dt);
    }

    if (!m_active && m_particleCount == 0 && m_autoRemoveOnFinish && getParent() != nullptr) {
        // Kept alive until the end of the frame: we are inside our own update.
        retain();
        autorelease();
        removeFromParent();
    }
}

void ParticleSystem::ageParticles(float dt)
{
    int index = 0;
    while (index < m_particleCount) {
        Particle& p = m_particles[static_cast<std::size_t>(index)];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            --m_particleCount;
            if (index != m_particleCount) {
                p = m_particles[static_cast<std::size_t>(m_particleCount)];
            }
            continue;
        }
        Vec2 accel(m_config.gravityX, m_config.gravityY);
        // Most effects have no radial or tangential pull: skip the square root for their particles.
        if (p.radialAccel != 0.0f || p.tangentialAccel != 0.0f) {
            Vec2 radial(0.0f, 0.0f);
            const float length = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            if (length > 0.0f) {
                radial = Vec2(p.pos.x / length, p.pos.y / length);
            }
            const Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            accel = Vec2(radial.x * p.radialAccel + tangential.x + m_config.gravityX,
                         radial.y * p.radialAccel + tangential.y + m_config.gravityY);
        }
        p.dir = Vec2(p.dir.x + accel.x * dt, p.dir.y + accel.y * dt);
        p.pos = Vec2(p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt);
        p.colour = {p.colour.r + p.deltaColour.r * dt, p.colour.g + p.deltaColour.g * dt,
                    p.colour.b + p.deltaColour.b * dt, p.colour.a + p.deltaColour.a * dt};
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++index;
    }
}

} // namespace engine
