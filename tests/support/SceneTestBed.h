#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "engine/core/Vec2.h"
#include "engine/time/FrameTime.h"

namespace engine {
class GLView;
class Node;
class RecordingAudioBackend;
class Scene;
class Sprite;
} // namespace engine

namespace Bramblewick {
class MainCharacter;
}

namespace testsupport {

/// The real engine headless on a 720 x 1280 screen without the application: the game's resources, a temporary
/// writable folder, a fresh profile, recorded audio, an empty running scene, frames of injected time and touches
/// dispatched at design points through the view. Fixtures add the game's other parts in PrepareGame.
class SceneTestBed : public ::testing::Test {
protected:
    /// `name` names the view and the temporary folder.
    SceneTestBed(std::vector<std::string> resourceRoots, std::string name)
        : m_writable(name), m_resourceRoots(std::move(resourceRoots)), m_name(std::move(name))
    {}

    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 1280.0f;

    void SetUp() override;
    void TearDown() override;

    /// After the engine and the profile are there, before the scene runs.
    virtual void PrepareGame() {}
    /// After the scene is gone, before the save-file reader and the profile are destroyed.
    virtual void ReleaseGame() {}

    engine::Scene* scene() const { return m_scene; }
    Bramblewick::MainCharacter* profile() const;
    engine::RecordingAudioBackend* audio() const { return m_audio; }

    /// One frame of the given length.
    void Frame(float dt = engine::kFrameTime);
    /// Frames of engine::kFrameTime until the given time has passed (the last one shortened to land on it).
    void Step(float seconds);

    /// A touch that begins and ends at a point (design points, origin bottom-left).
    void Tap(const engine::Vec2& point);
    /// A touch that begins at one point and ends at another, moving once in between.
    void Drag(const engine::Vec2& from, const engine::Vec2& to);
    /// A tap at the centre of a node, wherever it is on screen.
    void TapNode(const engine::Node* node);
    /// Where the centre of a node lies on screen.
    static engine::Vec2 ScreenCentre(const engine::Node* node);

    /// Effects played since the last ClearAudio, in order.
    std::vector<std::string> Effects() const;
    int PlayCount(const std::string& effect) const;
    void ClearAudio();

    /// Whether the sprite shows the whole picture file of that name.
    static bool ShowsFile(const engine::Sprite* sprite, const std::string& name);

    /// Listens for the notification and counts its posts.
    int* CountPosts(const std::string& name);

    TemporaryFolder m_writable;

private:
    std::vector<std::string> m_resourceRoots;
    std::string m_name;
    engine::GLView* m_view = nullptr;
    engine::Scene* m_scene = nullptr;
    engine::RecordingAudioBackend* m_audio = nullptr;
    int m_nextTouchId = 1;
    std::vector<std::unique_ptr<int>> m_postCounts;
};

} // namespace testsupport
