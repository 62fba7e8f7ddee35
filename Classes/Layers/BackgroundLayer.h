#pragma once

#include "Layers/BackgroundBase.h"

#include "engine/core/Vec2.h"

namespace Bramblewick {

/// The day background: mountains, a house, flowers, a tree and three drifting clouds.
class BackgroundLayer : public BackgroundBase {
public:
    static BackgroundLayer* create();

    void onEnter() override;
    void onExit() override;

    engine::Sprite* getCloud1() const { return m_cloud1; }
    engine::Sprite* getCloud3() const { return m_cloud3; }
    engine::Sprite* getCloud5() const { return m_cloud5; }

private:
    BackgroundLayer() = default;

    /// Adds a picture of the background's sheet at an offset from the visible centre.
    engine::Sprite* AddDecoration(const char* frameName, const engine::Vec2& offset, int z);
    /// Endless drift between the two ends, both legs timed from the starting position.
    static void StartDrift(engine::Sprite* cloud, const engine::Vec2& right, const engine::Vec2& left, float speed);

    engine::Sprite* m_cloud1 = nullptr;
    engine::Sprite* m_cloud3 = nullptr;
    engine::Sprite* m_cloud5 = nullptr;
    engine::Vec2 m_cloud1Right;
    engine::Vec2 m_cloud1Left;
    engine::Vec2 m_cloud3Right;
    engine::Vec2 m_cloud3Left;
    engine::Vec2 m_cloud5Right;
    engine::Vec2 m_cloud5Left;
    float m_cloud1Speed = 10.0f;
    float m_cloud3Speed = 20.0f;
    float m_cloud5Speed = 25.0f;
};

} // namespace Bramblewick
