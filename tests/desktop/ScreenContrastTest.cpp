// Words the game lays over its other pictures read against what they land on: every screen of the real game,
// in every language, drawn by the desktop's software renderer once as it stands and once without the one
// worded picture or number being judged. Words drawn on nothing in their own picture (captions, numbers of a
// see-through glyph sheet) get their ground only here; words on a ground of their own picture are measured by
// CaptionContrast on the generated pictures, and are passed over here.

#include "DesktopGame.h"

#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Layers/AdsRetryLayer.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/ExitGameLayer.h"
#include "Layers/PauseLayer.h"
#include "Layers/TutorialLayer.h"
#include "Scene/SceneMainMenu.h"
#include "SceneRenderer.h"

#include "CaptionLayout.h"
#include "support/CataloguePictures.h"
#include "support/EndPageTour.h"
#include "support/WordContrast.h"

#include "engine/device/GLView.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/Director.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace platform::desktop {
namespace {

using Bramblewick::SceneMainMenu;
using engine::ui::Widget;

testsupport::RgbaPicture PixelsOf(SurfaceCanvas& canvas)
{
    canvas.PixelAt(0, 0); // draws what the renderer still holds
    const SDL_Surface* surface = canvas.Pixels();
    testsupport::RgbaPicture picture;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.pixels.reserve(static_cast<std::size_t>(surface->w * surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 value = 0;
            std::memcpy(&value, row + x * 4, sizeof value);
            SDL_Color c;
            SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
            picture.pixels.push_back({c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0}); // the screen is opaque
        }
    }
    return picture;
}

bool Shown(const engine::Node& node)
{
    return node.isVisible() && node.getScaleX() != 0.0f && node.getScaleY() != 0.0f;
}

/// One thing with words on the screen: a number, or a sprite of a catalogue picture with a caption; or a dimmer.
struct Drawn {
    engine::Node* node;
    std::string name;
    bool isDimmer = false;
    const assetgen::Entry* entry = nullptr; ///< the picture a sprite shows
};

/// Where the words are in the node's content space: the caption area of a catalogue picture, a number's box.
engine::Rect WordsArea(const Drawn& words)
{
    const engine::Size size = words.node->getContentSize();
    if (!words.entry)
        return engine::Rect(0, 0, size.width, size.height);
    const double w = words.entry->size.width, h = words.entry->size.height;
    const std::vector<assetgen::Box> areas = assetgen::captionAreas(words.entry->look, w, h);
    if (areas.empty())
        return engine::Rect(0, 0, size.width, size.height);
    // Picture pixels (origin top left) to the sprite's content space (origin bottom left).
    const assetgen::Box& a = areas.front();
    return engine::Rect(float(a.x), float(h - a.y - a.h), float(a.w), float(a.h));
}

/// The tree in the order it is drawn (children of negative z-order before their parent).
void Walk(engine::Node& node, std::vector<Drawn>& out)
{
    if (!Shown(node))
        return;
    const auto& children = node.getChildren();
    std::size_t next = 0;
    for (; next < children.size() && children.at(next)->getLocalZOrder() < 0; ++next)
        Walk(*children.at(next), out);
    if (node.getDisplayedOpacity() > 0) {
        if (auto* label = dynamic_cast<engine::LabelAtlas*>(&node); label && !label->getString().empty()) {
            out.push_back({&node, "number \"" + label->getString() + "\""});
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(&node); sprite && sprite->hasPicture()) {
            const std::string name = testsupport::PictureName(*sprite);
            const assetgen::Entry* entry = testsupport::CatalogueEntryNamed(name);
            if (entry && !entry->look.caption.empty())
                out.push_back({&node, name + " \"" + entry->look.caption + "\"", false, entry});
        } else if (dynamic_cast<engine::LayerColor*>(&node)) {
            out.push_back({&node, "dimmer", true});
        }
    }
    for (; next < children.size(); ++next)
        Walk(*children.at(next), out);
}

/// The words a player is meant to read: those no modal page's dimmer has since been drawn over.
std::vector<Drawn> WordsInPlay(engine::Node& root)
{
    std::vector<Drawn> drawn, words;
    Walk(root, drawn);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const bool dimmedAfter =
            std::any_of(drawn.begin() + long(i) + 1, drawn.end(), [](const Drawn& later) { return later.isDimmer; });
        if (!drawn[i].isDimmer && !dimmedAfter)
            words.push_back(drawn[i]);
    }
    return words;
}

class ScreenContrast : public DesktopGame, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        DesktopGame::SetUp();
        Options().language = GetParam();
        Launch();
    }

    template <typename T>
    T* Find() const
    {
        for (engine::Node* child : Scene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        return nullptr;
    }

    /// Judges every word on the screen as it stands; `screen` names it in every fault.
    void Check(const std::string& screen)
    {
        const std::vector<Drawn> worded = WordsInPlay(*Scene());
        Painter().RedrawAll();
        Paint();
        const testsupport::RgbaPicture shown = PixelsOf(Canvas());
        const engine::GLView& view = *engine::Director::getInstance()->getOpenGLView();
        const engine::AffineTransform toOutput = SceneRenderer::DesignToOutput(view, Fit());
        const double pixelsPerPoint =
            Canvas().Width() / double(engine::Director::getInstance()->getVisibleSize().width);
        for (const Drawn& words : worded) {
            const engine::Rect box = (toOutput * words.node->getNodeToWorldTransform()).apply(WordsArea(words));
            words.node->setVisible(false);
            Painter().RedrawAll();
            Paint();
            const testsupport::RgbaPicture hidden = PixelsOf(Canvas());
            words.node->setVisible(true);
            const int margin = int(std::ceil(4 * pixelsPerPoint));
            const testsupport::WordMeasure measure = testsupport::MeasureWords(
                shown, hidden, int(box.getMinX()) - margin, int(box.getMinY()) - margin,
                int(box.size.width) + 2 * margin, int(box.size.height) + 2 * margin, pixelsPerPoint);
            // Most of the area changed: the picture carries its own ground, judged with the generated pictures.
            if (!measure.found || measure.letterShare > 0.5)
                continue;
            ++m_measured;
            EXPECT_TRUE(measure.reads()) << screen << " (" << GetParam() << "): " << words.name << ": "
                                         << measure.Describe();
        }
    }

    void Step(float seconds) { Run(seconds); }

    int m_measured = 0;
};

TEST_P(ScreenContrast, EveryWordTheGameLaysOverItsPicturesReads)
{
    Bramblewick::MainCharacter* profile = Bramblewick::MainCharacter::Singleton();
    profile->setFlowerNum(9999);
    Step(4.5f);
    Check("title");

    Scene()->touchStarButtonCB(Scene()->getPlayButton(), Widget::TouchEventType::ENDED);
    for (float at : {1.0f, 4.0f, 2.0f, 2.0f}) { // the tutorial's first, left, right and both-sides captions
        Step(at);
        Check("tutorial");
    }
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    Step(1.0f);
    Check("exit prompt over the tutorial");
    Find<Bramblewick::ExitGameLayer>()->onDisAgreenBtnPressed(nullptr, Widget::TouchEventType::ENDED);
    Find<Bramblewick::TutorialLayer>()->removeFromParent(); // closing it starts the run
    Step(3.0f);
    Check("run");

    Scene()->touchPauseButtonCB(Scene()->getPauseButton(), Widget::TouchEventType::ENDED);
    Step(1.0f);
    Check("pause");
    Find<Bramblewick::PauseLayer>()->touchRestartBtnCB(nullptr, Widget::TouchEventType::ENDED);
    Step(0.5f);
    Check("count-down");
    Step(3.0f);

    // Nobody catches: the run ends by itself and the continue page comes first.
    ASSERT_TRUE(RunUntil([this] { return Find<Bramblewick::AdsRetryLayer>() != nullptr; }, 90.0f));
    testsupport::RefuseTheContinuePage(
        *Scene(), [this](float seconds) { Step(seconds); }, [this](const std::string& name) { Check(name); });

    testsupport::VisitEndPageScreens(
        *Scene(), [this](float seconds) { Step(seconds); }, [this](const std::string& name) { Check(name); });

    for (bool dailySign : {true, false}) {
        auto* wheel = Bramblewick::BigLuckLayer::create();
        wheel->setIsDailySignPage(dailySign);
        Scene()->addChild(wheel, 1000);
        Step(1.0f);
        Check(dailySign ? "luck wheel (daily sign)" : "luck wheel");
        wheel->removeFromParent();
        Step(0.1f);
    }

    // Rated: the day/night button now brings the night, and the next run plays under it.
    profile->setIsAppRated(true);
    Scene()->touchDisableAdsBtnCB(Scene()->getSceneButton(), Widget::TouchEventType::ENDED);
    profile->setIsNeedTutorial(false);
    Scene()->touchStarButtonCB(Scene()->getPlayButton(), Widget::TouchEventType::ENDED);
    Step(3.0f);
    Check("run at night");
    EXPECT_GT(m_measured, 0) << "no words laid over other pictures were measured";
}

INSTANTIATE_TEST_SUITE_P(contrast, ScreenContrast, ::testing::Values("ja", "zh-CN", "zh-TW", "en"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace platform::desktop
