#pragma once

#include "engine/engine.h"
#include "support/EngineReset.h"

#include <gtest/gtest.h>

namespace enginetest {

/// Every engine test starts from a fresh engine with a 720 x 1280 view.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetEngine();
        auto* view = engine::GLView::create("test");
        view->setFrameSize(720, 1280);
        view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
    }

    void TearDown() override
    {
        testsupport::ResetEngine();
        engine::AutoreleasePool::getInstance()->clear();
    }

    /// Runs a scene and its first frame.
    engine::Scene* runScene()
    {
        auto* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        step(0.0f);
        return scene;
    }

    static void step(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    static void steps(int n, float dt)
    {
        for (int i = 0; i < n; ++i)
            step(dt);
    }
};

} // namespace enginetest
