#pragma once

// The physics stage with the game's pictures and armatures, for the actors: the heroine's two parts and the
// companion created as the gameplay scene does, and what the actors post and play.

#include "support/PhysicsStage.h"
#include "support/ResourceRoots.h"

#include "GameObject/PhysicsObject/PhysicsObjSub/MoonHeron.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace ActorsTest {

class ActorStage : public PondlightTest::PhysicsStage {
public:
    ActorStage() : PhysicsStage(testsupport::GameResourceRoots()) {}
    void TearDown() override;

    /// The two heroine parts, created and placed as the gameplay scene does.
    void CreateHeroine();
    /// The companion at `position`, walking between the heroine parts' home x.
    void CreateCompanion(const engine::Vec2& position);

    static Bramblewick::MainCharacter* Profile() { return Character(); }
    static float BodyY(const Bramblewick::PhysicsObject* object);
    static float BodyX(const Bramblewick::PhysicsObject* object);
    /// Every effect was played once, not looped, with pitch 1, pan 0 and gain 1.
    void ExpectPlainEffects() const;
    /// Posts of a notification since the stage began.
    int Posted(const std::string& name) const;
    void WatchNotification(const std::string& name);

    Bramblewick::SunKite* m_left = nullptr;
    Bramblewick::SunKite* m_right = nullptr;
    Bramblewick::MoonHeron* m_heron = nullptr;
    engine::LogCapture m_log;
    std::vector<std::string> m_posted;
    int m_watchToken = 0;
};

} // namespace ActorsTest
