/*
 * Runs a scene with one node through a 0.3 s move and checks that the action arrives and ends.
 */
#include "EngineTestSupport.h"

using namespace engine;

class Smoke : public enginetest::EngineTest {};

TEST_F(Smoke, SceneRunsAndMoveFinishes)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(0.3f, Vec2{30, 0}));
    steps(3, 0.1f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
