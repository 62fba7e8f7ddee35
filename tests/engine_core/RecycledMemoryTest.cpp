#include "EngineTestSupport.h"

#include "engine/core/RecycledMemory.h"
#include "engine/time/FrameTime.h"

#include <vector>

using namespace engine;

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycles = false; // an address-sanitized build hands every block to the heap
#else
constexpr bool kRecycles = true;
#endif
} // namespace

TEST(RecycledMemory, AFreedBlockComesBackForASizeOfItsClassAndLargeBlocksGoToTheHeap)
{
    if (!kRecycles)
        GTEST_SKIP() << "blocks are not recycled in this build";
    void* first = recycledAllocate(40);
    recycledFree(first, 40);
    void* again = recycledAllocate(33); // the same 16-byte class (33..48)
    EXPECT_EQ(again, first);
    void* other = recycledAllocate(40);
    EXPECT_NE(other, first);
    recycledFree(other, 40);
    recycledFree(again, 33);

    void* large = recycledAllocate(4096);
    ASSERT_NE(large, nullptr);
    recycledFree(large, 4096);
    recycledFree(nullptr, 40); // nothing to do
}

TEST(RecycledMemory, AContainerOnTheRecycledAllocatorKeepsWhatItHolds)
{
    std::vector<int, RecycledAllocator<int>> values;
    for (int i = 0; i < 1000; ++i) // grows past the recycled sizes onto the heap
        values.push_back(i);
    long sum = 0;
    for (int v : values)
        sum += v;
    EXPECT_EQ(sum, 999L * 1000L / 2L);
}

class RecycledActions : public enginetest::EngineTest {};

// A move started from the end of the last one, over and over, as the game's flights and walks do: every leg ends
// where it should though each runs in the memory of an earlier one.
TEST_F(RecycledActions, LegsStartedFromTheEndOfTheLastRunToTheirPlaces)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int legs = 0;
    std::vector<float> endsX;
    std::function<void()> nextLeg = [&] {
        endsX.push_back(node->getPositionX());
        if (++legs > 20)
            return;
        const float target = legs % 2 ? 100.0f : 0.0f;
        node->runAction(Sequence::create(MoveTo::create(0.1f, Vec2{target, 0.0f}), CallFunc::create(nextLeg), nullptr));
    };
    nextLeg();
    for (int frame = 0; frame < 20 * 6 + 10; ++frame)
        step(engine::kFrameTime);
    ASSERT_EQ(endsX.size(), 21u);
    for (std::size_t i = 1; i < endsX.size(); ++i)
        EXPECT_FLOAT_EQ(endsX[i], i % 2 ? 100.0f : 0.0f) << "leg " << i;
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(node), 0u);
}
