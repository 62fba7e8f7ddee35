/*
 * Runs particle effects from small plists that the tests write themselves, and checks them by
 * counting. The common description emits 8 particles a second that live 1 s, so a frame of 0.25 s
 * bears two and the expected counts follow by arithmetic. An effect advances as the running scene
 * is stepped, and it holds particles just while a renderer is attached, which the fixture
 * provides. The later tests feed in unusable descriptions and a missing texture: creation still
 * returns an effect that can be used, and a single log line names the file.
 */
#include "PictureTestSupport.h"

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystemQuad.h"
#include "engine/nodes/Texture2D.h"
#include "engine/time/Director.h"

#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;
using picture_test::PictureTest;

namespace {

// Rate 8 per second, life 1 s, no variance in life: counts are exact with frames of 0.25 s.
std::string effect(const std::string& extra)
{
    // The extra keys go last because a repeated key replaces the earlier one: a duration of 0.5
    // added here overrides the -1 above, and a test states just what it changes.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>50</integer>"
           "<key>duration</key><real>-1</real>"
           "<key>emissionRate</key><real>8</real>"
           "<key>particleLifespan</key><real>1</real>"
           "<key>speed</key><real>100</real>"
           "<key>speedVariance</key><real>20</real>"
           "<key>angle</key><real>90</real>"
           "<key>angleVariance</key><real>30</real>"
           "<key>gravityx</key><real>0</real>"
           "<key>gravityy</key><real>-50</real>"
           "<key>startParticleSize</key><real>20</real>"
           "<key>finishParticleSize</key><real>4</real>"
           "<key>startColorRed</key><real>1</real>"
           "<key>startColorAlpha</key><real>1</real>"
           "<key>finishColorAlpha</key><real>0</real>"
           "<key>textureFileName</key><string>fire.png</string>" +
           extra + "</dict></plist>\n";
}

} // namespace

class ParticleTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // The picture that effect() names must exist before an effect is created, or creation logs
        // a line and leaves the texture null.
        writePng("fire.png", 16, 16);
        runScene();
    }

    // Optional so that a test can detach the renderer with reset() and attach one again with
    // emplace() while its effects live on.
    std::optional<RendererAttachment> m_drawing{std::in_place}; // particles are made for a renderer
};

TEST_F(ParticleTest, WithoutARendererHoldsNoParticlesButKeepsItsTime)
{
    m_drawing.reset();
    writeText("Burst.plist", effect("<key>duration</key><real>0.5</real>"));
    ParticleSystemQuad* burst = ParticleSystemQuad::create("Burst.plist");
    m_scene->addChild(burst);
    step(2, 0.25f);
    // Two frames bring the elapsed time to exactly the duration, 0.5 s, and the effect is still
    // active; it stops on the frame that goes past it, at 0.75 s.
    EXPECT_TRUE(burst->isActive());
    EXPECT_FLOAT_EQ(burst->getElapsed(), 0.5f);
    EXPECT_EQ(burst->getParticleCount(), 0);
    step(1, 0.25f);
    EXPECT_FALSE(burst->isActive()); // stops after its duration as when drawn
    EXPECT_EQ(burst->getParticleCount(), 0);
    EXPECT_EQ(m_scene->getChildrenCount(), 1u);
    // Once a renderer comes, a running effect emits again.
    m_drawing.emplace();
    // The burst has already run out, so attaching a renderer alone would not restart it. After the
    // reset one frame bears 8 * 0.25 = 2 particles.
    burst->resetSystem();
    step(1, 0.25f);
    EXPECT_EQ(burst->getParticleCount(), 2);
}

TEST_F(ParticleTest, WithoutARendererAnEffectThatRemovesItselfEndsWhenItWouldHaveBeenDrawn)
{
    // Something waits for the end: it comes at the same frame with or without a renderer.
    writeText("Burst.plist", effect("<key>duration</key><real>0.5</real>"));
    auto framesUntilRemoved = [this] {
        ParticleSystemQuad* burst = ParticleSystemQuad::create("Burst.plist");
        burst->setAutoRemoveOnFinish(true);
        m_scene->addChild(burst);
        int frames = 0;
        // The bound ends the loop if the effect never removes itself, so a failure shows as a
        // wrong count and not as a hang.
        while (m_scene->getChildrenCount() > 0 && frames < 100) {
            step(1, 0.25f);
            ++frames;
        }
        return frames;
    };
    // Has to be measured before the renderer is detached on the next line, as it is the reference
    // for the second run.
    const int drawn = framesUntilRemoved();
    m_drawing.reset();
    EXPECT_EQ(framesUntilRemoved(), drawn);
    // Particles are born on frames 1 to 3, and the last pair is gone on frame 6, when the effect
    // leaves the scene.
    EXPECT_EQ(drawn, 6);
}

TEST_F(ParticleTest, ReadsItsDescription)
{
    writeText("Fire.plist", effect(""));
    ParticleSystemQuad* fire = ParticleSystemQuad::create("Fire.plist");
    EXPECT_TRUE(fire->isActive());
    EXPECT_EQ(fire->getTotalParticles(), 50);
    EXPECT_FLOAT_EQ(fire->getEmissionRate(), 8.0f);
    EXPECT_FLOAT_EQ(fire->getDuration(), -1.0f);
    EXPECT_FLOAT_EQ(fire->getConfig().gravityY, -50.0f);
    EXPECT_FLOAT_EQ(fire->getConfig().endColour.a, 0.0f);
    EXPECT_FLOAT_EQ(fire->getConfig().endColour.r, 1.0f); // missing colours are 1
    EXPECT_FALSE(fire->isBlendAdditive());
    ASSERT_NE(fire->getTexture(), nullptr);
    EXPECT_EQ(fire->getTexture()->getPixelsWide(), 16);

    // Without emissionRate: maxParticles / particleLifespan.
    writeText("Default.plist", "<plist><dict><key>maxParticles</key><integer>30</integer>"
                               "<key>particleLifespan</key><real>1.5</real>"
                               "<key>blendFuncDestination</key><integer>1</integer></dict></plist>");
    ParticleSystemQuad* glow = ParticleSystemQuad::create("Default.plist");
    // 30 particles / 1.5 s = 20 a second.
    EXPECT_FLOAT_EQ(glow->getEmissionRate(), 20.0f);
    EXPECT_TRUE(glow->isBlendAdditive());
}

TEST_F(ParticleTest, ADescriptionRewrittenIsReadAgain)
{
    writeText("Fire.plist", effect(""));
    ParticleSystemQuad* first = ParticleSystemQuad::create("Fire.plist");
    ParticleSystemQuad* again = ParticleSystemQuad::create("Fire.plist");
    EXPECT_FLOAT_EQ(again->getConfig().gravityY, first->getConfig().gravityY);
    EXPECT_EQ(again->getTotalParticles(), 50);

    // The blend key is the sole difference from the first text, so an additive effect can only
    // come from the new content and not from an earlier reading of the same name.
    writeText("Fire.plist", effect("<key>blendFuncDestination</key><integer>1</integer>"));
    EXPECT_TRUE(ParticleSystemQuad::create("Fire.plist")->isBlendAdditive());
}

TEST_F(ParticleTest, EmitsAndAgesEveryFrame)
{
    writeText("Fire.plist", effect(""));
    ParticleSystemQuad* fire = ParticleSystemQuad::create("Fire.plist");
    m_scene->addChild(fire);
    // Two born per frame of 0.25 s; each lives four frames and is gone on the fourth.
    const int expected[] = {2, 4, 6, 6, 6, 6};
    // From the fourth frame on births and deaths balance: 6 + 2 - 2 = 6.
    for (int count : expected) {
        step(1, 0.25f);
        EXPECT_EQ(fire->getParticleCount(), count);
    }
    // A particle already ages on the frame it is born, so the strict comparisons below hold
    // whichever of the six is at index 0.
    const ParticleSystem::Particle& p = fire->getParticle(0);
    EXPECT_GT(p.timeToLive, 0.0f);
    EXPECT_LT(p.size, 20.0f); // shrinking towards 4
    EXPECT_LT(p.colour.a, 1.0f);
}

TEST_F(ParticleTest, SameRunsGiveSameParticles)
{
    writeText("Fire.plist", effect(""));
    auto run = [this] {
        ParticleSystemQuad* fire = ParticleSystemQuad::create("Fire.plist");
        // Seeded before the first step, since births draw on the seed. Speed and angle have a
        // variance, so without equal seeds the two runs could differ.
        fire->setRandomSeed(42);
        m_scene->addChild(fire);
        step(5, 0.25f);
        // Copied, not referenced, because the effect leaves the scene before the value is
        // returned.
        const ParticleSystem::Particle p = fire->getParticle(1);
        fire->removeFromParent();
        return p;
    };
    const ParticleSystem::Particle a = run();
    const ParticleSystem::Particle b = run();
    EXPECT_EQ(a.pos, b.pos);
    EXPECT_EQ(a.dir, b.dir);
    EXPECT_EQ(a.size, b.size);
}

TEST_F(ParticleTest, LeavesTheGamesRandomSequenceAlone)
{
    writeText("Fire.plist", effect(""));
    std::srand(1234);
    const int first = std::rand();
    // Rewinds the C library's sequence to its start. If the effect drew even one number from it,
    // the rand() at the end would give the second value or a later one instead of the first.
    std::srand(1234);
    ParticleSystemQuad* fire = ParticleSystemQuad::create("Fire.plist");
    m_scene->addChild(fire);
    step(10, 0.25f);
    // Makes sure that particles were really born; otherwise the comparison below would prove
    // nothing.
    EXPECT_GT(fire->getParticleCount(), 0);
    EXPECT_EQ(std::rand(), first);
}

TEST_F(ParticleTest, RunsOnlyInTheRunningScene)
{
    writeText("Fire.plist", effect(""));
    ParticleSystemQuad* fire = ParticleSystemQuad::create("Fire.plist");
    Node* offstage = Node::create();
    offstage->retain(); // kept by the test while out of the scene
    offstage->addChild(fire);
    step(4, 0.25f);
    EXPECT_EQ(fire->getParticleCount(), 0);
    m_scene->addChild(offstage);
    step(1, 0.25f);
    // Two and not more: the four frames spent outside the scene are not made up for.
    EXPECT_EQ(fire->getParticleCount(), 2);
    offstage->removeFromParent();
    step(4, 0.25f);
    // Had they gone on ageing, both would have died within these four frames.
    EXPECT_EQ(fire->getParticleCount(), 2); // frozen while out
    offstage->release();
}

TEST_F(ParticleTest, StopsAfterItsDurationAndRemovesItselfWhenAsked)
{
    writeText("Burst.plist", effect("<key>duration</key><real>0.5</real>"));
    ParticleSystemQuad* burst = ParticleSystemQuad::create("Burst.plist");
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f); // the later key wins
    burst->setAutoRemoveOnFinish(true);
    m_scene->addChild(burst);
    step(3, 0.25f); // emits on the first three frames, then stops
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParticleCount(), 6);
    step(2, 0.25f);
    // Frames 4 and 5 each take away one pair, 6 - 4 = 2, leaving those born on the third frame.
    EXPECT_EQ(burst->getParticleCount(), 2);
    EXPECT_EQ(m_scene->getChildrenCount(), 1u); // the last two still live
    step(1, 0.25f);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    // The effect has removed itself during an update, so the scene must run on without it. The
    // burst pointer is not used from here on.
    step(2, 0.25f);
}

TEST_F(ParticleTest, StopAndReset)
{
    writeText("Fire.plist", effect(""));
    ParticleSystemQuad* fire = ParticleSystemQuad::create("Fire.plist");
    m_scene->addChild(fire);
    step(2, 0.25f);
    fire->stopSystem();
    EXPECT_FALSE(fire->isActive());
    step(1, 0.25f);
    EXPECT_EQ(fire->getParticleCount(), 4); // none born, none old enough to die
    step(3, 0.25f);
    // The pair born first is gone on the fourth frame and the second on the fifth, so the sixth
    // finds none.
    EXPECT_EQ(fire->getParticleCount(), 0);
    EXPECT_EQ(m_scene->getChildrenCount(), 1u); // stays without auto-removal
    fire->resetSystem();
    EXPECT_TRUE(fire->isActive());
    step(1, 0.25f);
    EXPECT_EQ(fire->getParticleCount(), 2);
}

TEST_F(ParticleTest, CapacityIsNeverExceeded)
{
    writeText("Small.plist", effect("<key>maxParticles</key><integer>3</integer>"));
    ParticleSystemQuad* small = ParticleSystemQuad::create("Small.plist");
    m_scene->addChild(small);
    step(6, 0.25f);
    EXPECT_EQ(small->getTotalParticles(), 3);
    // At this rate six would be alive at once; the capacity of three holds the count down, and
    // births beyond it are dropped.
    EXPECT_EQ(small->getParticleCount(), 3);
}

TEST_F(ParticleTest, FreeParticlesStayBehindGroupedOnesFollow)
{
    // With no speed or gravity given the particles stay where they are born, so a change of
    // position below comes from moving the emitter alone. 4 a second * 0.25 s is one particle, and
    // a life of 10 s outlasts the test.
    writeText("Still.plist",
              "<plist><dict><key>maxParticles</key><integer>4</integer><key>duration</key><real>-1</real>"
              "<key>emissionRate</key><real>4</real><key>particleLifespan</key><real>10</real></dict></plist>");
    ParticleSystemQuad* freeFx = ParticleSystemQuad::create("Still.plist");
    ParticleSystemQuad* groupedFx = ParticleSystemQuad::create("Still.plist");
    groupedFx->setPositionType(ParticleSystem::PositionType::GROUPED);
    m_scene->addChild(freeFx);
    m_scene->addChild(groupedFx);
    freeFx->setPosition(Vec2(100, 100));
    groupedFx->setPosition(Vec2(100, 100));
    step(1, 0.25f); // one still particle each, born at (100, 100)
    freeFx->setPosition(Vec2(300, 100));
    groupedFx->setPosition(Vec2(300, 100));
    // Both emitters have moved from x 100 to 300. The free particle keeps its place in the scene,
    // 100 - 300 = -200 from its emitter; the grouped one was carried along and stays at 0.
    const Vec2 freeAt = freeFx->getParticleLocalPosition(freeFx->getParticle(0), freeFx->getEmitterOrigin());
    const Vec2 groupedAt =
        groupedFx->getParticleLocalPosition(groupedFx->getParticle(0), groupedFx->getEmitterOrigin());
    EXPECT_TRUE(freeAt.fuzzyEquals(Vec2(-200, 0), 1e-3f)) << freeAt.x;
    EXPECT_TRUE(groupedAt.fuzzyEquals(Vec2(0, 0), 1e-3f)) << groupedAt.x;
}

struct BrokenEffectCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* title;
    const char* content; // null: the file does not exist
};

// Builds on ParticleTest to have a renderer attached and a running scene, so a count of zero is
// due to the description and not to a missing renderer.
class BrokenEffectTest : public ParticleTest, public ::testing::WithParamInterface<BrokenEffectCase> {};

TEST_P(BrokenEffectTest, GivesOneLogLineAndAnInactiveEffect)
{
    // For a null content nothing is written, and create looks for a file that is not there.
    if (GetParam().content != nullptr) {
        writeText("Bad.plist", GetParam().content);
    }
    LogCapture capture;
    ParticleSystemQuad* bad = ParticleSystemQuad::create("Bad.plist");
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(bad->isActive());
    EXPECT_EQ(bad->getTotalParticles(), 0);
    // The game adds it and moves it every frame unchecked.
    bad->setAutoRemoveOnFinish(false);
    m_scene->addChild(bad);
    bad->setPosition(Vec2(5, 5));
    // A reset restarts a sound effect, but must not bring this one to life.
    bad->resetSystem();
    step(4, 0.25f);
    EXPECT_EQ(bad->getParticleCount(), 0);
    // Counts the whole run, not just the creation: adding, moving, resetting and stepping may not
    // log again. It asserts because the next line reads the first entry.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Bad.plist")) << capture.lines()[0].text;
}

// One unreadable number spoils the whole description, and a negative capacity is refused like the
// rest instead of being raised to zero in silence.
INSTANTIATE_TEST_SUITE_P(
    Effects, BrokenEffectTest,
    ::testing::Values(BrokenEffectCase{"missing", nullptr}, BrokenEffectCase{"not_xml", "maxParticles = 4"},
                      BrokenEffectCase{"not_a_dictionary", "<plist><array><integer>1</integer></array></plist>"},
                      BrokenEffectCase{"bad_number", "<plist><dict><key>speed</key><real>fast</real></dict></plist>"},
                      BrokenEffectCase{"absurd_capacity",
                                       "<plist><dict><key>maxParticles</key><integer>-3</integer></dict></plist>"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(ParticleTest, MissingTextureLogsOnceAndStillRuns)
{
    writeText("Dim.plist", effect("<key>textureFileName</key><string>nothere.png</string>"));
    LogCapture capture;
    ParticleSystemQuad* dim = ParticleSystemQuad::create("Dim.plist");
    m_scene->addChild(dim);
    step(2, 0.25f);
    EXPECT_EQ(dim->getTexture(), nullptr);
    // Two frames of two births: the simulation does not depend on the picture.
    EXPECT_EQ(dim->getParticleCount(), 4);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("nothere.png"));
}
