#pragma once

#include "engine/device/GLView.h"
#include "engine/nodes/Scene.h"
#include "engine/time/Director.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace picture_test {

/// RGBA colour of a test picture.
struct Rgba {
    std::uint8_t r, g, b, a;
};

/// A fresh engine for each test: a temporary resource root holding the fixture files, no cached pictures,
/// sheets or armatures, a director with a 720 x 1280 view and a running scene, stepped by hand.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes a PNG of one colour into the resource root's "Image" folder (a name may reach into others, as
    /// "../2x/Image/a.png").
    void writePng(const std::string& name, int width, int height, Rgba colour = {255, 0, 0, 255});
    /// Writes a PNG whose pixel (x, y) has red = x, green = y (for checking what was decoded).
    void writeGradientPng(const std::string& name, int width, int height);
    void writeText(const std::string& name, const std::string& text);
    /// A sheet ".plist" with frames laid out left to right, each `frameWidth` x `frameHeight`.
    void writeRowSheet(const std::string& plist, const std::string& texture, const std::vector<std::string>& frames,
                       int frameWidth, int frameHeight);

    /// Enters the scene: runs it and steps one frame.
    engine::Scene* runScene();
    /// Steps the director `frames` times by `dt` seconds.
    void step(int frames, float dt);

    testsupport::TemporaryFolder m_folder{"pictures"};
    std::filesystem::path m_root = m_folder.path();
    engine::Scene* m_scene{nullptr};
    engine::GLView* m_view{nullptr};
};

} // namespace picture_test
