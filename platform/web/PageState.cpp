/*
 * Takes a snapshot of the running game and returns it as JSON text, changing nothing in the game.
 * PageStateJson writes the counters first, then either stops at a short loading answer or reads
 * the scene and the main character for the rest. The screen name comes from the overlays among the
 * scene's children and, failing those, from the scene's state machine. The button list comes from
 * a walk down the whole node tree, which carries the accumulated scale along and turns each
 * button's centre into page coordinates.
 */
#include "PageState.h"

#include "InterstitialCard.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "Layers/AdsEndLayer.h"
#include "Layers/AdsRetryLayer.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/ClothesLayer.h"
#include "Layers/ExitGameLayer.h"
#include "Layers/LoveBookLayer.h"
#include "Layers/PauseLayer.h"
#include "Layers/PromptLayer.h"
#include "Layers/RatingLayer.h"
#include "Layers/TutorialLayer.h"
#include "Scene/SceneMainMenu.h"

#include "engine/core/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/time/Director.h"
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace platform::web {

namespace {

using Bramblewick::SceneMainMenu;

/// The name of an overlay the player sees on top, or null.
const char* OverlayName(const engine::Node* node)
{
    if (dynamic_cast<const Bramblewick::ClothesLayer*>(node))
        return "shop";
    if (dynamic_cast<const Bramblewick::BigLuckLayer*>(node))
        return "wheel";
    if (dynamic_cast<const Bramblewick::LoveBookLayer*>(node))
        return "book";
    if (dynamic_cast<const Bramblewick::ExitGameLayer*>(node) || dynamic_cast<const Bramblewick::RatingLayer*>(node) ||
        dynamic_cast<const Bramblewick::PromptLayer*>(node))
        return "prompt";
    if (dynamic_cast<const Bramblewick::PauseLayer*>(node))
        return "pause";
    if (dynamic_cast<const Bramblewick::TutorialLayer*>(node))
        return "tutorial";
    if (dynamic_cast<const Bramblewick::AdsRetryLayer*>(node) || dynamic_cast<const Bramblewick::AdsEndLayer*>(node))
        return "end";
    return nullptr;
}

// An overlay outranks the state machine: a visible pause layer over a running game gives "pause",
// not "play". Only direct children of the scene are looked at, so an overlay nested deeper is not
// found.
std::string ScreenOf(SceneMainMenu& scene)
{
    // The overlay drawn last (highest, latest) is the one on top.
    const char* top = nullptr;
    // Each match replaces the one before, so a visible shop followed by a visible prompt gives
    // "prompt". This relies on the child list being in drawing order.
    for (const engine::Node* child : scene.getChildren())
        if (child->isVisible())
            if (const char* name = OverlayName(child))
                top = name;
    if (top)
        return top;
    // With no overlay up, every state other than End_State and Start_State counts as "play".
    auto* fsm = scene.GetFsm();
    if (fsm->IsCurrentState(&SceneMainMenu::End_State))
        return "end";
    if (fsm->IsCurrentState(&SceneMainMenu::Start_State))
        return "title";
    return "play";
}

// A missing part counts as not raised, so callers need not check for null.
bool IsRaised(Bramblewick::SunKite* part)
{
    return part && part->GetFsm()->IsCurrentState(&Bramblewick::SunKite::Active_State);
}

/// The node's width as drawn, in design points (its scale and its parents' included).
float DrawnWidth(const engine::Node& node)
{
    // Both ends of the bottom edge go through the full transform and only their horizontal
    // distance counts. A mirrored node still gives a positive width, and a node 100 wide turned by
    // 60 degrees gives 50.
    const engine::AffineTransform toWorld = node.getNodeToWorldTransform();
    const engine::Vec2 left = toWorld.apply(engine::Vec2{0, 0});
    const engine::Vec2 right = toWorld.apply(engine::Vec2{node.getContentSize().width, 0});
    return std::abs(right.x - left.x);
}

// A node is on show only if it and all its ancestors are visible. Null passes as shown, because
// the loop then never runs, so the caller has to rule it out first.
bool IsShown(const engine::Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

/// "Btn_big_circle_words_En.png" -> "Btn_big_circle_words".
std::string ButtonName(std::string picture)
{
    // The extension has to go first, since the language suffix is at the end of the name only
    // after that. The strict size test leaves a name that is nothing but ".png" as it is.
    if (picture.size() > 4 && picture.compare(picture.size() - 4, 4, ".png") == 0)
        picture.resize(picture.size() - 4);
    // The loop goes on after a match, so the order of the list matters: "X_En_Tw" loses both
    // suffixes, while "X_Tw_En" loses only the last.
    for (const char* suffix : {"_Jp", "_Tw", "_En"})
        if (picture.size() > 3 && picture.compare(picture.size() - 3, 3, suffix) == 0)
            picture.resize(picture.size() - 3);
    return picture;
}

// Appends a node's button before those of its children. An invisible node ends the walk for its
// whole subtree, whereas a disabled button is merely left out and its children are still visited.
void AddButtons(const engine::Node& node, float parentScale, const engine::GLView& view, const ScreenFit& fit,
                float cssPerPixel, nlohmann::json& buttons)
{
    if (!node.isVisible())
        return;
    const float scale = parentScale * node.getScale();
    if (auto* button = dynamic_cast<const engine::ui::Button*>(&node)) {
        // The scale is the product down from the scene, so a button of 0.1 under a parent of 0.05
        // comes to 0.005 and is left out as too small to see.
        if (button->isEnabled() && button->isTouchEnabled() && scale > 0.01f) {
            const engine::Size size = button->getContentSize();
            const engine::Vec2 centre =
                button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
            // Design points (origin bottom left) -> screen pixels (origin top left) -> canvas -> CSS pixels.
            const engine::Rect port = view.getViewPortRect();
            const float screenX = port.origin.x + centre.x * view.getScaleX();
            // The vertical axis flips here: with a frame 1000 high, a viewport starting at 0 and a
            // scale of 2, a centre at 200 lands 600 below the top.
            const float screenY = view.getFrameSize().height - (port.origin.y + centre.y * view.getScaleY());
            const engine::Vec2 out = fit.ToOutput(screenX, screenY);
            // Only the place is in CSS pixels: canvas pixel 300 at 0.5 CSS pixels each becomes
            // 150. The width stays in design points.
            buttons.push_back({{"name", ButtonName(button->getNormalFile())},
                               {"picture", button->getNormalFile()},
                               {"x", out.x * cssPerPixel},
                               {"y", out.y * cssPerPixel},
                               {"scale", scale},
                               {"width", DrawnWidth(*button)}});
        }
    }
    for (const engine::Node* child : node.getChildren())
        AddButtons(*child, scale, view, fit, cssPerPixel, buttons);
}

} // namespace

std::string PageStateJson(const PageCounters& counters, const ScreenFit& fit, float cssPerPixel)
{
    nlohmann::json state;
    engine::Director* director = engine::Director::getInstance();
    // The cast gives null when there is no running scene or it is of another type, and both are
    // reported as loading.
    auto* scene = dynamic_cast<SceneMainMenu*>(director->getRunningScene());
    const engine::GLView* view = director->getOpenGLView();
    state["frame"] = counters.frame;
    state["runsEnded"] = counters.runsEnded;
    state["quads"] = counters.quads;
    state["drawCalls"] = counters.drawCalls;
    // A negative time means there is no result yet and becomes JSON null, so a reader cannot take
    // it for a measurement.
    state["botPlayMs"] = counters.botPlayMs < 0.0 ? nlohmann::json(nullptr) : nlohmann::json(counters.botPlayMs);
    // This test must stay ahead of every use of the scene, the view and the singleton below. The
    // loading answer has no "pictures", "visibleWidth" or "heroineWidth" keys, so readers must
    // allow for their absence.
    if (counters.loading || !scene || !view || !Bramblewick::MainCharacter::IsSingletonCreated()) {
        state["screen"] = "loading";
        state["leftRaised"] = state["rightRaised"] = false;
        state["score"] = state["bestScore"] = state["flowers"] = 0;
        state["buttons"] = nlohmann::json::array();
        return state.dump();
    }
    const Bramblewick::MainCharacter* profile = Bramblewick::MainCharacter::Singleton();
    // An ad hides the screen's name only; the raised parts and the scores below still describe the
    // game under it.
    state["screen"] = counters.adShowing ? "ad" : ScreenOf(*scene);
    state["leftRaised"] = IsRaised(scene->getLeftSunKite());
    state["rightRaised"] = IsRaised(scene->getRightSunKite());
    state["score"] = profile->getScore();
    state["bestScore"] = profile->getBestScore();
    state["flowers"] = profile->getFlowerNum();
    // The picture set drawn with, and what tells that each screen shows the same game: drawn widths in design
    // points beside the visible width.
    std::string pictures = engine::FileUtils::getInstance()->getDensityFolder();
    // A folder such as "hd/" is reported as "hd". The empty test comes first because back() must
    // not be called on an empty string.
    if (!pictures.empty() && pictures.back() == '/')
        pictures.pop_back();
    state["pictures"] = pictures;
    state["visibleWidth"] = director->getVisibleSize().width;
    const Bramblewick::SunKite* heroinePart = profile->getLeftSk();
    // The picture is tested for null before IsShown, which would accept null. A hidden picture
    // gives JSON null rather than a stale width.
    if (heroinePart && heroinePart->getPicture() && IsShown(heroinePart->getPicture()))
        state["heroineWidth"] = DrawnWidth(*heroinePart->getPicture());
    else
        state["heroineWidth"] = nullptr;
    nlohmann::json buttons = nlohmann::json::array();
    if (counters.adShowing) {
        // The ad card covers the game: its close cross is the one thing to press.
        const engine::Vec2 close = InterstitialCard::ClosePlace(fit);
        // This entry has no "picture" or "width", unlike those from AddButtons.
        buttons.push_back(
            {{"name", "AdClose"}, {"x", close.x * cssPerPixel}, {"y", close.y * cssPerPixel}, {"scale", 1}});
    } else {
        // Starting from 1 lets the scene's own scale count like that of any other node.
        AddButtons(*scene, 1.0f, *view, fit, cssPerPixel, buttons);
    }
    state["buttons"] = std::move(buttons);
    return state.dump();
}

} // namespace platform::web
