#pragma once

// A headless stage for the actors: the real director stepped frame by frame with an injected frame time, a
// running scene whose per-frame update steps the real Box2D world and then the game-object registry (the order
// of a run phase), the profile, and the recording audio back-end.

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/MoonHeron.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"

#include "engine/core/Log.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ActorsTest {

constexpr float FrameTime = 1.0f / 60.0f;

/// The running scene of the stage: physics step, then the registry, once per frame.
class StageScene : public engine::Scene {
public:
    static StageScene* create();
    void update(float dt) override;
};

class ActorStage : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    /// One frame of the director with this frame time.
    void Frame(float dt = FrameTime);
    /// Frames until `seconds` of game time have passed.
    void RunFor(float seconds, float dt = FrameTime);
    /// Frames until the condition holds (checked after each frame) or `maxSeconds` pass; true if it held.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds, float dt = FrameTime);

    /// The two heroine parts, created and placed as the gameplay scene does.
    void CreateHeroine();
    /// The companion at `position`, walking between the heroine parts' home x.
    void CreateCompanion(const engine::Vec2& position);
    /// A thrown item at `position` with a horizontal launch speed (metres per second).
    Bramblewick::PhysicsDropCube* Throw(Bramblewick::EDropItemType type, const engine::Vec2& position,
                                        float speed = 0.0f);

    static Bramblewick::MainCharacter* Profile();
    static float BodyY(const Bramblewick::PhysicsObject* object);
    static float BodyX(const Bramblewick::PhysicsObject* object);
    /// Effects played, in order.
    std::vector<std::string> PlayedEffects() const;
    /// Every effect was played once, not looped, with pitch 1, pan 0 and gain 1.
    void ExpectPlainEffects() const;
    /// Posts of a notification since the stage began.
    int Posted(const std::string& name) const;
    void WatchNotification(const std::string& name);

    StageScene* m_scene = nullptr;
    Bramblewick::SunKite* m_left = nullptr;
    Bramblewick::SunKite* m_right = nullptr;
    Bramblewick::MoonHeron* m_heron = nullptr;
    engine::RecordingAudioBackend* m_audio = nullptr;
    engine::LogCapture m_log;
    std::vector<std::string> m_posted;
    int m_watchToken = 0;
};

} // namespace ActorsTest
