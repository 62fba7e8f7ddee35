// Every screen of the game at the phone and tablet sizes it meets, checked from the node tree against the asset
// catalogue: nothing the game draws lands on the words of the picture beneath it, and every button a player
// must press lies on the screen and is not covered.

#include "CaptionLayout.h"
#include "Catalogue.h"

#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Layers/AdsRetryLayer.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/ExitGameLayer.h"
#include "Layers/PauseLayer.h"
#include "Layers/TutorialLayer.h"
#include "Scene/SceneMainMenu.h"
#include "support/CataloguePictures.h"
#include "support/EndPageTour.h"
#include "support/GameHarness.h"

#include "engine/device/GLView.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Image.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"
#include "engine/time/Director.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bramblewick::SceneMainMenu;
using engine::ui::Widget;

using testsupport::PictureName;

const assetgen::Entry* EntryNamed(const std::string& name)
{
    return testsupport::CatalogueEntryNamed(name);
}

/// A node's content box in screen points: the bounding box of its four turned corners.
struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
    ScreenBox Overlap(const ScreenBox& o) const
    {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

/// The screen box around four corners (a turned or flipped rectangle's).
ScreenBox Around(const engine::Vec2 (&corners)[4])
{
    ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vec2& c : corners) {
        box.x0 = std::min(box.x0, c.x);
        box.y0 = std::min(box.y0, c.y);
        box.x1 = std::max(box.x1, c.x);
        box.y1 = std::max(box.y1, c.y);
    }
    return box;
}

ScreenBox BoxOf(const engine::Node& node, const engine::AffineTransform& toWorld)
{
    const engine::Size size = node.getContentSize();
    const engine::Vec2 corners[4] = {toWorld.apply(engine::Vec2{0, 0}), toWorld.apply(engine::Vec2{size.width, 0}),
                                     toWorld.apply(engine::Vec2{0, size.height}),
                                     toWorld.apply(engine::Vec2{size.width, size.height})};
    return Around(corners);
}

/// One thing on screen, in drawing order.
struct Drawn {
    const engine::Node* node = nullptr;
    std::string name; ///< the catalogue picture a sprite shows, or "label" / "dimmer"
    engine::AffineTransform toWorld;
    ScreenBox box;
    bool isDimmer = false;
};

bool Shown(const engine::Node& node)
{
    return node.isVisible() && node.getScaleX() != 0.0f && node.getScaleY() != 0.0f;
}

/// The tree in the order it is drawn (children of negative z-order before their parent).
void Walk(const engine::Node& node, const engine::AffineTransform& parent, std::vector<Drawn>& out)
{
    if (!Shown(node))
        return;
    const engine::AffineTransform toWorld = parent * node.getNodeToParentTransform();
    const auto& children = node.getChildren();
    std::size_t next = 0;
    for (; next < children.size() && children.at(next)->getLocalZOrder() < 0; ++next)
        Walk(*children.at(next), toWorld, out);
    if (node.getDisplayedOpacity() > 0) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->hasPicture())
            out.push_back({&node, PictureName(*sprite), toWorld, BoxOf(node, toWorld)});
        else if (auto* label = dynamic_cast<const engine::LabelAtlas*>(&node); label && !label->getString().empty())
            out.push_back({&node, "number " + label->getString(), toWorld, BoxOf(node, toWorld)});
        else if (dynamic_cast<const engine::LayerColor*>(&node))
            out.push_back({&node, "dimmer", toWorld, BoxOf(node, toWorld), true});
    }
    for (; next < children.size(); ++next)
        Walk(*children.at(next), toWorld, out);
}

bool IsWithin(const engine::Node* node, const engine::Node* ancestor)
{
    for (; node; node = node->getParent())
        if (node == ancestor)
            return true;
    return false;
}

/// The caption areas of a drawn catalogue picture, in screen points.
std::vector<ScreenBox> CaptionsOnScreen(const Drawn& picture)
{
    std::vector<ScreenBox> boxes;
    const assetgen::Entry* entry = EntryNamed(picture.name);
    if (!entry)
        return boxes;
    const double h = entry->size.height;
    for (const assetgen::Box& area : assetgen::captionAreas(entry->look, entry->size.width, h)) {
        // Picture pixels (origin top left) to the sprite's content space (origin bottom left).
        const engine::Vec2 corners[4] = {
            picture.toWorld.apply(engine::Vec2{float(area.x), float(h - area.y)}),
            picture.toWorld.apply(engine::Vec2{float(area.x + area.w), float(h - area.y)}),
            picture.toWorld.apply(engine::Vec2{float(area.x), float(h - area.y - area.h)}),
            picture.toWorld.apply(engine::Vec2{float(area.x + area.w), float(h - area.y - area.h)})};
        boxes.push_back(Around(corners));
    }
    return boxes;
}

std::string Describe(const ScreenBox& b)
{
    std::ostringstream text;
    text << "(" << int(b.x0) << "," << int(b.y0) << ")-(" << int(b.x1) << "," << int(b.y1) << ")";
    return text.str();
}

/// The decoded pictures the sprites show, by file.
const engine::Image& Pixels(const std::string& path)
{
    static std::map<std::string, std::unique_ptr<engine::Image>> pictures;
    auto& picture = pictures[path];
    if (!picture) {
        picture = std::make_unique<engine::Image>();
        picture->initWithImageFile(path);
    }
    return *picture;
}

/// Whether the sprite's picture shows anything (alpha above a faint edge) over the part of `box` it covers,
/// sampled every two points.
bool OpaqueOver(const Drawn& drawn, const ScreenBox& box)
{
    auto* sprite = dynamic_cast<const engine::Sprite*>(drawn.node);
    if (!sprite || sprite->isTextureRectRotated())
        return true; // no pixels to look at: count its box
    const engine::Image& picture = Pixels(sprite->getTexture()->getPath());
    if (picture.isEmpty())
        return true;
    const engine::Rect& rect = sprite->getTextureRect();
    const engine::Size content = sprite->getContentSize();
    const engine::Vec2 offset = sprite->getOffsetPosition();
    const engine::AffineTransform toLocal = drawn.toWorld.inverse();
    const ScreenBox overlap = box.Overlap(drawn.box);
    for (float y = overlap.y0; y < overlap.y1; y += 2.0f) {
        for (float x = overlap.x0; x < overlap.x1; x += 2.0f) {
            const engine::Vec2 local = toLocal.apply(engine::Vec2{x, y});
            // The rectangle fills a box of its size centred on the content centre moved by the offset.
            const float px = local.x - (content.width - rect.size.width) * 0.5f - offset.x;
            const float py = rect.size.height - (local.y - (content.height - rect.size.height) * 0.5f - offset.y);
            if (px < 0 || py < 0 || px >= rect.size.width || py >= rect.size.height)
                continue;
            const int tx = int(rect.origin.x + px), ty = int(rect.origin.y + py);
            if (tx < 0 || ty < 0 || tx >= picture.getWidth() || ty >= picture.getHeight())
                continue;
            if (picture.getData()[(std::size_t(ty) * picture.getWidth() + tx) * 4 + 3] > 40)
                return true;
        }
    }
    return false;
}

/// What is wrong with the screen as it stands; empty when nothing is.
std::vector<std::string> Faults(const engine::Node& scene, float width, float height)
{
    std::vector<Drawn> drawn;
    Walk(scene, engine::AffineTransform{}, drawn);
    std::vector<std::string> faults;
    constexpr float kSlack = 1.5f; // points of overlap that are rounding, not a fault
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::vector<ScreenBox> captions = CaptionsOnScreen(drawn[i]);
        if (captions.empty())
            continue;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (drawn[j].isDimmer) {
                // A modal dims the screen beneath it: what it brings lands on a dimmed page, not on these words.
                bool dimsAll = true;
                for (const ScreenBox& caption : captions)
                    dimsAll = dimsAll && drawn[j].box.Overlap(caption).Area() >= caption.Area() * 0.99f;
                if (dimsAll)
                    break;
                continue;
            }
            for (const ScreenBox& caption : captions) {
                const ScreenBox overlap = drawn[j].box.Overlap(caption);
                if (overlap.x1 - overlap.x0 > kSlack && overlap.y1 - overlap.y0 > kSlack)
                    faults.push_back(drawn[j].name + " " + Describe(drawn[j].box) + " lands on the words of " +
                                     drawn[i].name + " " + Describe(caption));
            }
        }
    }
    // Numbers: not hidden behind a picture drawn after them (the in-play score behind the house). The actors
    // (falling items, the heroine and the companion) pass over the counters by the game's design.
    auto isScenery = [](const Drawn& item) {
        const assetgen::Entry* entry = EntryNamed(item.name);
        return entry && entry->kind != assetgen::Kind::Armature && item.name.rfind("Item_", 0) != 0 &&
               item.name.find("_Item.png") == std::string::npos && item.name != "LoveBook.png";
    };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].name.rfind("number ", 0) != 0)
            continue;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (!drawn[j].isDimmer && !isScenery(drawn[j]))
                continue;
            if (drawn[j].isDimmer) {
                if (drawn[j].box.Overlap(drawn[i].box).Area() >= drawn[i].box.Area() * 0.99f)
                    break;
                continue;
            }
            const ScreenBox overlap = drawn[j].box.Overlap(drawn[i].box);
            if (overlap.x1 - overlap.x0 > kSlack && overlap.y1 - overlap.y0 > kSlack &&
                OpaqueOver(drawn[j], drawn[i].box))
                faults.push_back(drawn[i].name + " " + Describe(drawn[i].box) + " is hidden behind " + drawn[j].name +
                                 " " + Describe(drawn[j].box));
        }
    }
    // Numbers: every digit on the screen (a four-digit flower count at the right edge too).
    for (const Drawn& item : drawn) {
        const ScreenBox& b = item.box;
        if (item.name.rfind("number ", 0) == 0 &&
            (b.x0 < -kSlack || b.y0 < -kSlack || b.x1 > width + kSlack || b.y1 > height + kSlack))
            faults.push_back(item.name + " " + Describe(b) + " is cut off by the screen's edge");
    }
    // Buttons: the ones not beneath a later dimmer are the ones a player can press now.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const engine::Node* parent = drawn[i].node->getParent();
        auto* button = dynamic_cast<const engine::ui::Button*>(parent);
        if (!button || button->getRendererNormal() != drawn[i].node)
            continue;
        const ScreenBox box = drawn[i].box;
        bool beneathAModal = false;
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            beneathAModal |= drawn[j].isDimmer && !IsWithin(button, drawn[j].node->getParent()) &&
                             drawn[j].box.Overlap(box).Area() > 0;
        if (beneathAModal)
            continue;
        if (box.x0 < -kSlack || box.y0 < -kSlack || box.x1 > width + kSlack || box.y1 > height + kSlack)
            faults.push_back("button " + drawn[i].name + " " + Describe(box) + " is not all on the screen");
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (drawn[j].isDimmer || IsWithin(drawn[j].node, button))
                continue;
            if (drawn[j].box.Overlap(box).Area() > 0.1f * box.Area())
                faults.push_back("button " + drawn[i].name + " " + Describe(box) + " is covered by " + drawn[j].name +
                                 " " + Describe(drawn[j].box));
        }
    }
    return faults;
}

struct ScreenSize {
    float width, height;
};

class ScreenLayout : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override
    {
        testsupport::GameLaunchOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        m_game = std::make_unique<testsupport::GameHarness>(options);
        ASSERT_TRUE(m_game->launch());
    }
    void TearDown() override { m_game.reset(); }

    SceneMainMenu* Scene() const { return m_game->scene(); }
    void Step(float seconds) { m_game->step(seconds); }

    /// Checks the screen as it stands and names it in every fault.
    void Check(const std::string& screen)
    {
        const std::string size = std::to_string(int(GetParam().width)) + "x" + std::to_string(int(GetParam().height));
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        for (const std::string& fault : Faults(*Scene(), visible.width, visible.height))
            ADD_FAILURE() << screen << " at " << size << ": " << fault;
    }

    /// Adds an overlay as the scene does, checks it once it has popped in, then takes it away again.
    void CheckOverlay(const std::string& screen, engine::Node* overlay, int z)
    {
        Scene()->addChild(overlay, z);
        Step(1.0f);
        Check(screen);
        overlay->removeFromParent();
        Step(0.1f);
    }

    std::unique_ptr<testsupport::GameHarness> m_game;
};

TEST_P(ScreenLayout, EveryScreenKeepsWordsClearAndButtonsPressable)
{
    m_game->profile()->setFlowerNum(9999); // the widest count the shop's prices allow for
    Step(4.5f);
    Check("title");

    CheckOverlay("tutorial", Bramblewick::TutorialLayer::create(), 200); // closing it starts the run
    ASSERT_TRUE(
        m_game->stepUntil([this] { return !Scene()->GetFsm()->IsCurrentState(&SceneMainMenu::Start_State); }, 2.0f));
    Step(2.0f);
    Check("run");

    Scene()->touchPauseButtonCB(Scene()->getPauseButton(), Widget::TouchEventType::ENDED);
    Step(1.0f);
    Check("pause");
    m_game->findChild<Bramblewick::PauseLayer>()->removeFromParent();
    engine::NotificationCenter::getInstance()->postNotification("Game_ContinueFromPauseLayer");

    m_game->view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    m_game->view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    Step(1.0f);
    Check("exit prompt");
    m_game->findChild<Bramblewick::ExitGameLayer>()->removeFromParent();
    engine::NotificationCenter::getInstance()->postNotification("Game_ContinueFromPauseLayer");

    // Nobody catches: the run ends by itself and the continue page comes first.
    ASSERT_TRUE(
        m_game->stepUntil([this] { return m_game->findChild<Bramblewick::AdsRetryLayer>() != nullptr; }, 90.0f));
    testsupport::RefuseTheContinuePage(
        *Scene(), [this](float seconds) { Step(seconds); }, [this](const std::string& name) { Check(name); });

    testsupport::VisitEndPageScreens(
        *Scene(), [this](float seconds) { Step(seconds); }, [this](const std::string& name) { Check(name); });

    for (bool dailySign : {true, false}) {
        auto* wheel = Bramblewick::BigLuckLayer::create();
        wheel->setIsDailySignPage(dailySign);
        CheckOverlay(dailySign ? "luck wheel (daily sign)" : "luck wheel", wheel, 1000);
    }

    // Rated: the day/night button now brings the night, and the next run plays under it.
    m_game->profile()->setIsAppRated(true);
    Scene()->touchDisableAdsBtnCB(Scene()->getSceneButton(), Widget::TouchEventType::ENDED);
    ASSERT_NE(Scene()->getNightBackground(), nullptr);
    m_game->profile()->setIsNeedTutorial(false);
    Scene()->touchStarButtonCB(Scene()->getPlayButton(), Widget::TouchEventType::ENDED);
    ASSERT_TRUE(
        m_game->stepUntil([this] { return !Scene()->GetFsm()->IsCurrentState(&SceneMainMenu::End_State); }, 2.0f));
    Step(2.0f);
    Check("run at night");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreenLayout,
                         ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 1920}, ScreenSize{1080, 2340},
                                           ScreenSize{1440, 3200}, ScreenSize{480, 800}, ScreenSize{1536, 2048}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

} // namespace
