// The same game on every phone: the heroine and every button take the same share of the screen's width at each
// size as at 720x1280, because the layout is in points and only the drawing scale follows the pixels.
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "Layers/AdsRetryLayer.h"
#include "Layers/TutorialLayer.h"
#include "Scene/SceneMainMenu.h"
#include "support/GameHarness.h"

#include "engine/time/Director.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace {

using Bramblewick::SceneMainMenu;
using engine::ui::Widget;
using Shares = std::map<std::string, float>;

/// The node's drawn width, as a share of the visible width.
float WidthShare(const engine::Node& node)
{
    const engine::Size size = node.getContentSize();
    const engine::AffineTransform toWorld = node.getNodeToWorldTransform();
    const engine::Vec2 left = toWorld.apply(engine::Vec2{0, 0});
    const engine::Vec2 right = toWorld.apply(engine::Vec2{size.width, 0});
    return std::abs(right.x - left.x) / engine::Director::getInstance()->getVisibleSize().width;
}

bool IsShown(const engine::Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

/// Every button on screen, by its picture.
void AddButtons(const std::string& screen, const engine::Node& node, Shares& shares)
{
    for (engine::Node* child : node.getChildren()) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(child); button && IsShown(button))
            shares[screen + ": button " + button->getNormalFile()] = WidthShare(*button);
        AddButtons(screen, *child, shares);
    }
}

/// The title, a run and the end page at one screen size, and the shares measured on them.
Shares MeasureAt(float width, float height)
{
    testsupport::GameLaunchOptions options;
    options.width = width;
    options.height = height;
    testsupport::GameHarness game(options);
    EXPECT_TRUE(game.launch());
    Shares shares;
    game.step(4.5f);
    SceneMainMenu* scene = game.scene();
    AddButtons("title", *scene, shares);

    scene->addChild(Bramblewick::TutorialLayer::create(), 200);
    game.step(1.0f);
    game.findChild<Bramblewick::TutorialLayer>()->removeFromParent();
    scene->GetFsm()->SwitchState(&SceneMainMenu::Run_Easy_State);
    game.step(2.0f);
    shares["run: heroine's part"] = WidthShare(*Bramblewick::MainCharacter::Singleton()->getLeftSk()->getPicture());
    AddButtons("run", *scene, shares);

    EXPECT_TRUE(game.stepUntil([&game] { return game.findChild<Bramblewick::AdsRetryLayer>() != nullptr; }, 90.0f));
    game.step(1.0f);
    auto* retry = game.findChild<Bramblewick::AdsRetryLayer>();
    retry->touchCancelBtnCB(retry->getCancelButton(), Widget::TouchEventType::ENDED);
    game.step(2.0f);
    AddButtons("end page", *scene, shares);
    return shares;
}

struct ScreenSize {
    float width, height;
};

class ScreenShare : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(ScreenShare, TheHeroineAndTheButtonsTakeTheShareOfTheScreenTheyTakeAt720x1280)
{
    static const Shares reference = MeasureAt(720, 1280);
    ASSERT_GE(reference.size(), 5u);
    const Shares shares = MeasureAt(GetParam().width, GetParam().height);
    for (const auto& [what, share] : reference) {
        ASSERT_TRUE(shares.count(what)) << what;
        EXPECT_NEAR(shares.at(what) / share, 1.0, 0.12) << what << ": " << shares.at(what) << " of the width against "
                                                        << share << " at 720x1280";
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShare,
                         ::testing::Values(ScreenSize{480, 800}, ScreenSize{1080, 2340}, ScreenSize{1440, 3200},
                                           ScreenSize{1440, 2560}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

TEST(ScreenShare, ATabletShowsTheWideScreenLayoutAtItsOwnShares)
{
    // 1536x2048 is 960x1280 points: wider than a phone, so the wide-screen layout shrinks the actors.
    const Shares reference = MeasureAt(720, 1280);
    const Shares tablet = MeasureAt(1536, 2048);
    for (const auto& [what, share] : reference) {
        ASSERT_TRUE(tablet.count(what)) << what;
        std::printf("tablet 1536x2048: %s %.3f of the width (720x1280: %.3f, %.2fx)\n", what.c_str(),
                    tablet.at(what), share, tablet.at(what) / share);
    }
    // The heroine takes 0.6 / 0.8 of her phone scale, across 720 / 960 of the width.
    EXPECT_NEAR(tablet.at("run: heroine's part") / reference.at("run: heroine's part"), 0.75 * 0.75, 0.02);
}

} // namespace
