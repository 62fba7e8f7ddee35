#include "engine/effects/Armature.h"

#include "engine/core/Log.h"
#include "engine/effects/ArmatureAnimation.h"
#include "engine/effects/ArmatureDataManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"

namespace engine {

Armature* Armature::create(const std::string& name)
{
    auto* armature = new Armature();
    armature->autorelease();
    const ArmatureData* data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (data == nullptr) {
        log("Armature \"%s\" is not registered", name.c_str());
        ArmatureData empty;
        empty.name = name;
        armature->initWithData(empty);
    } else {
        armature->initWithData(*data);
    }
    return armature;
}

Armature* Armature::create()
{
    auto* armature = new Armature();
    armature->autorelease();
    armature->initWithData(ArmatureData{});
    return armature;
}

void Armature::initWithData(const ArmatureData& data)
{
    init();
    m_data = data;
    setName(data.name);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(data.width, data.height));
    m_frames.assign(data.movements.size(), {});
    m_framesResolved.assign(data.movements.size(), false);
    m_animation = RefPtr<ArmatureAnimation>::adopt(new ArmatureAnimation(this));
    m_display = Sprite::create();
    m_display->setPosition(Vec2(data.width * 0.5f, data.height * 0.5f));
    addChild(m_display);
}

Armature::~Armature() = default;

void Armature::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Armature::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void Armature::update(float dt)
{
    m_animation->update(dt);
}

const Vector<SpriteFrame*>& Armature::framesOfMovement(int index)
{
    const auto slot = static_cast<std::size_t>(index);
    if (!m_framesResolved[slot]) {
        m_framesResolved[slot] = true;
        SpriteFrameCache* cache = SpriteFrameCache::getInstance();
        const ArmatureMovementData& movement = m_data.movements[slot];
        std::string firstMissing;
        std::size_t missing = 0;
        for (const std::string& name : movement.frames) {
            SpriteFrame* frame = cache->findSpriteFrame(name);
            if (frame == nullptr) {
                if (missing++ == 0) {
                    firstMissing = name;
                }
                frame = SpriteFrame::createEmpty();
            }
            m_frames[slot].pushBack(frame);
        }
        if (missing > 0) {
            // One line per animation, not per frame: a missing sheet would otherwise flood the log.
            log("Armature \"%s\" animation \"%s\": %zu frame(s) not in the loaded sheets, first \"%s\"",
                m_data.name.c_str(), movement.name.c_str(), missing, firstMissing.c_str());
        }
    }
    return m_frames[slot];
}

void Armature::showFrame(int movementIndex, int frameIndex)
{
    if (movementIndex < 0 || static_cast<std::size_t>(movementIndex) >= m_frames.size()) {
        return;
    }
    const Vector<SpriteFrame*>& frames = framesOfMovement(movementIndex);
    if (frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= frames.size()) {
        m_display->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
        return;
    }
    m_display->setSpriteFrame(frames.at(static_cast<std::size_t>(frameIndex)));
}

} // namespace engine
