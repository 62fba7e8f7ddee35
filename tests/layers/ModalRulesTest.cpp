// The modal rules shared by every overlay: a black dimmer at alpha 179 over the whole screen, and no touch
// reaching what lies beneath while the layer is shown.
#include <functional>
#include <string>

#include "LayerTestBed.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/ClothesLayer.h"
#include "Layers/ExitGameLayer.h"
#include "Layers/LoveBookLayer.h"
#include "Layers/PauseLayer.h"
#include "Layers/RatingLayer.h"
#include "Layers/TutorialLayer.h"
#include "VisibleRect.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"

namespace layertest {
namespace {

// One overlay under test. The name ends up as the suffix of the test's name, so it must be unique
// in the list and hold only letters, digits and underscores.
struct ModalCase {
    const char* name;
    // A function rather than a finished layer, because the list of cases is built before any
    // fixture has set up a scene.
    std::function<engine::Layer*()> create;
};

class ModalRules : public LayerTest, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalRules, DimmerIsBlackAtAlpha179AndCoversTheScreenAtTheBottomOfTheLayer)
{
    engine::Layer* layer = GetParam().create();
    scene()->addChild(layer, 200);
    // Lets the entrance run, so that the checks meet the layer in its settled state.
    Step(0.6f);

    engine::LayerColor* dimmer = nullptr;
    int dimmers = 0;
    // Looks at direct children only; a LayerColor nested deeper is not counted.
    for (engine::Node* child : layer->getChildren()) {
        if (auto* colour = dynamic_cast<engine::LayerColor*>(child)) {
            dimmer = colour;
            ++dimmers;
        }
    }
    // Must be an ASSERT: with no dimmer found the pointer is still null, and the lines below
    // dereference it.
    ASSERT_EQ(dimmers, 1);
    EXPECT_EQ(dimmer->getLocalZOrder(), 0);
    const engine::Color4B colour = dimmer->getColor4B();
    EXPECT_EQ(colour.r, 0);
    EXPECT_EQ(colour.g, 0);
    EXPECT_EQ(colour.b, 0);
    EXPECT_EQ(colour.a, 179);
    const engine::Rect box = dimmer->getBoundingBox();
    const engine::Vec2 low = Bramblewick::VisibleRect::leftBottom();
    const engine::Vec2 high = Bramblewick::VisibleRect::rightTop();
    // A box that holds two opposite corners holds everything between them. The inset of one unit
    // keeps the result from hanging on how the exact edge is treated.
    EXPECT_TRUE(box.containsPoint(low + engine::Vec2(1, 1)) && box.containsPoint(high - engine::Vec2(1, 1)))
        << "the dimmer covers the visible screen";
    for (engine::Node* child : layer->getChildren()) {
        EXPECT_GE(child->getLocalZOrder(), 0) << "nothing of the layer lies under the dimmer";
    }
}

TEST_P(ModalRules, TouchesAwayFromItsButtonsReachNothingBeneath)
{
    InstallTouchProbe();
    engine::Layer* layer = GetParam().create();
    scene()->addChild(layer, 200);
    Step(0.6f);
    const engine::Vec2 low = Bramblewick::VisibleRect::leftBottom();
    const engine::Vec2 high = Bramblewick::VisibleRect::rightTop();
    // The screen's bottom corners and the middle of its left edge: no layer has a button there.
    for (const engine::Vec2& point : {low + engine::Vec2(8, 8), engine::Vec2(high.x - 8, low.y + 8),
                                      engine::Vec2(low.x + 8, (low.y + high.y) * 0.5f)}) {
        Tap(point);
        // A drag is tried as well as a tap, since a node beneath might react to movement rather
        // than to a press.
        Drag(point, point + engine::Vec2(0, 40));
    }
    EXPECT_EQ(probe().total(), 0);
    EXPECT_EQ(layer->getParent(), scene()) << "a touch beside the buttons does not close the layer";
    // The counter-check: the first point is tapped again without the layer. If the probe stayed at
    // zero here too, the zero above would prove nothing.
    layer->removeFromParent();
    Tap(low + engine::Vec2(8, 8));
    EXPECT_GT(probe().total(), 0) << "without the layer the touch arrives";
}

// Runs both tests for each of the seven overlays, fourteen runs in all. A new overlay comes under
// the same rules by adding a case here.
INSTANTIATE_TEST_SUITE_P(
    ModalLayers, ModalRules,
    ::testing::Values(
        ModalCase{"Pause", [] { return static_cast<engine::Layer*>(Bramblewick::PauseLayer::create()); }},
        ModalCase{"Tutorial", [] { return static_cast<engine::Layer*>(Bramblewick::TutorialLayer::create()); }},
        ModalCase{"LoveBook", [] { return static_cast<engine::Layer*>(Bramblewick::LoveBookLayer::create()); }},
        ModalCase{"Rating", [] { return static_cast<engine::Layer*>(Bramblewick::RatingLayer::create()); }},
        ModalCase{"ExitPrompt", [] { return static_cast<engine::Layer*>(Bramblewick::ExitGameLayer::create()); }},
        ModalCase{"CostumeShop", [] { return static_cast<engine::Layer*>(Bramblewick::ClothesLayer::create()); }},
        ModalCase{"LuckWheel", [] { return static_cast<engine::Layer*>(Bramblewick::BigLuckLayer::create()); }}),
    [](const ::testing::TestParamInfo<ModalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace layertest
