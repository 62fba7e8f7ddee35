// The game's random draws: its generator's value divided by 2^31, seeded with the clock's microseconds when the
// scene enters, and the item kind chosen from the percentile by its boundaries. The expected draws come from the C
// library's rand(), which the game's generator equals on this machine's glibc.
#include "SceneHarness.h"

#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"

#include "utilities/Random/GameRandom.h"

#include "engine/device/Clock.h"
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace SceneTest {
namespace {

using Bramblewick::DROP_ITEM_TYPE_FIREBALL;
using Bramblewick::DROP_ITEM_TYPE_HEART;
using Bramblewick::DROP_ITEM_TYPE_RING;

/// The percentile of the next draw of the C library's generator, computed independently of the game.
int NextPercentile()
{
    const float unit = static_cast<float>(static_cast<double>(std::rand()) / 2147483648.0);
    return static_cast<int>(100.0 * (unit < 1.0f ? unit : 0.99999994f));
}

TEST(RandomDraws, ItemKindsFollowThePercentileBoundaries)
{
    GameHarness game;
    SceneMainMenu* scene = game.scene();
    int seen[3] = {0, 0, 0};
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        std::srand(seed);
        const int p = NextPercentile();
        Bramblewick::GameSrand(seed);
        const int kind = scene->GetRadomItemType(68, 2, 30);
        // A ring below 68, a heart from 68 to 70 inclusive, a fire ball above; the third share is not read.
        const int expected = p < 68 ? DROP_ITEM_TYPE_RING : p <= 70 ? DROP_ITEM_TYPE_HEART : DROP_ITEM_TYPE_FIREBALL;
        ASSERT_EQ(kind, expected) << "percentile " << p;
        ++seen[kind];
        Bramblewick::GameSrand(seed);
        ASSERT_EQ(scene->GetRadomItemType(68, 2, 99), expected) << "the fire share is whatever remains";
    }
    EXPECT_GT(seen[DROP_ITEM_TYPE_HEART], 0);
    EXPECT_GT(seen[DROP_ITEM_TYPE_FIREBALL], 0);
}

TEST(RandomDraws, TheSceneSeedsTheGeneratorWithTheClocksMicrosecondsWhenItEnters)
{
    for (long microseconds : {123456L, 987654L, 42L}) {
        SCOPED_TRACE(microseconds);
        GameHarness::Options options;
        options.clockMicroseconds = microseconds;
        long atEntry = 0;
        {
            GameHarness game(options);
            // The clock moves at the start of each frame; the scene entered in the frame just run.
            atEntry = engine::Device::getInstance()->getClock()->timeOfDay().microseconds;
        }
        std::srand(static_cast<unsigned>(atEntry));
        const int p = NextPercentile();
        {
            Bramblewick::GameSrand(1); // whatever came before the scene
            GameHarness game(options);
            // With the ring share at p the first draw is a heart exactly when it is p.
            EXPECT_EQ(game.scene()->GetRadomItemType(p, 0, 0), DROP_ITEM_TYPE_HEART);
        }
        {
            Bramblewick::GameSrand(1);
            GameHarness game(options);
            EXPECT_EQ(game.scene()->GetRadomItemType(p + 1, 0, 0), DROP_ITEM_TYPE_RING);
        }
    }
}

} // namespace
} // namespace SceneTest
