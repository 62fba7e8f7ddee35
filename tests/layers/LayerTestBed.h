#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Vec2.h"

namespace engine {
namespace ui {
class Button;
}
class GLView;
class Node;
class RecordingAudioBackend;
class Scene;
class Sprite;
}

namespace Bramblewick {
class MainCharacter;
}

namespace layertest {

/// Counts the touches that get past everything above it: a one-at-a-time listener that claims every touch and
/// an all-at-once listener, both on a node at the bottom of the scene.
struct TouchProbe {
    int claimedOneByOne = 0;
    int seenAllAtOnce = 0;
    int total() const { return claimedOneByOne + seenAllAtOnce; }
};

/// The first button below the root (depth first) whose normal picture is that file, or null.
engine::ui::Button* FindButton(engine::Node* root, const std::string& normalFile);
/// The first node below the root (depth first) of that name, or null.
engine::Node* FindNamed(engine::Node* root, const std::string& name);

/// The real engine headless on a 720 x 1280 screen: generated resources, the game's sprite sheets, a fresh
/// profile, recorded audio and device calls, a running scene, frames stepped with injected time and touches
/// dispatched at screen points through the view.
class LayerTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 1280.0f;

    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const { return m_scene; }
    Bramblewick::MainCharacter* profile() const;
    engine::RecordingAudioBackend* audio() const { return m_audio; }

    /// One frame of the given length.
    void Frame(float dt = kFrame);
    /// Frames of kFrame until the given time has passed (the last one shortened to land on it).
    void Step(float seconds);

    /// A touch that begins and ends at a point (design points, origin bottom-left).
    void Tap(const engine::Vec2& point);
    /// A tap at the centre of a node, wherever it is on screen.
    void TapNode(const engine::Node* node);
    /// Where the centre of a node lies on screen.
    static engine::Vec2 ScreenCentre(const engine::Node* node);

    /// Adds the probe beneath everything.
    void InstallTouchProbe();
    const TouchProbe& probe() const { return m_probe; }

    /// Effects played since the last ClearAudio, in order.
    std::vector<std::string> Effects() const;
    void ClearAudio();

    /// Whether the sprite shows the sheet frame or picture file of that name.
    static bool Shows(const engine::Sprite* sprite, const std::string& name);
    /// Whether the sprite shows the whole picture file of that name.
    static bool ShowsFile(const engine::Sprite* sprite, const std::string& name);

    /// Listens for the notification and counts its posts.
    int* CountPosts(const std::string& name);

    std::filesystem::path m_writable;

private:
    engine::GLView* m_view = nullptr;
    engine::Scene* m_scene = nullptr;
    engine::RecordingAudioBackend* m_audio = nullptr;
    TouchProbe m_probe;
    int m_nextTouchId = 1;
    std::vector<std::unique_ptr<int>> m_postCounts;
};

} // namespace layertest
