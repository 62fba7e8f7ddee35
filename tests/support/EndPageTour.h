// The end of a run and the screens the end page leads to, each opened by its button, checked and closed again,
// for the tests that walk every screen of the game.
#pragma once

#include "Common/ZOrdersAndTags.h"
#include "Layers/AdsRetryLayer.h"
#include "Layers/ClothesLayer.h"
#include "Layers/LoveBookLayer.h"
#include "Layers/RatingLayer.h"
#include "Scene/SceneMainMenu.h"

#include <functional>
#include <string>

namespace testsupport {

/// Shows the end page's buttons again, as closing one of its pages does.
inline void ShowEndPageButtons(Bramblewick::SceneMainMenu& scene)
{
    for (int tag : Bramblewick::Tag::kEndPageButtons)
        if (engine::Node* button = scene.getChildByTag(tag))
            button->setVisible(true);
}

/// The scene's first child of type Layer, or null.
template <typename Layer>
Layer* FindLayer(Bramblewick::SceneMainMenu& scene)
{
    for (engine::Node* child : scene.getChildren())
        if (auto* found = dynamic_cast<Layer*>(child))
            return found;
    return nullptr;
}

/// The continue page that a run's end brings, checked, then refused: the end page follows and is checked.
inline void RefuseTheContinuePage(Bramblewick::SceneMainMenu& scene, const std::function<void(float)>& step,
                                  const std::function<void(const std::string&)>& check)
{
    step(1.0f);
    check("continue page");
    auto* retry = FindLayer<Bramblewick::AdsRetryLayer>(scene);
    retry->touchCancelBtnCB(retry->getCancelButton(), engine::ui::Widget::TouchEventType::ENDED);
    step(2.0f);
    check("end page");
}

/// From the end page: the costume shop, its buying panel, the love book and the rating prompt. `step(seconds)`
/// runs the game on, `check(name)` judges the screen as it stands.
inline void VisitEndPageScreens(Bramblewick::SceneMainMenu& scene, const std::function<void(float)>& step,
                                const std::function<void(const std::string&)>& check)
{
    using engine::ui::Widget;
    scene.touchClothesButtonCB(scene.getClothesButton(), Widget::TouchEventType::ENDED);
    step(1.5f);
    check("shop");
    auto* shop = FindLayer<Bramblewick::ClothesLayer>(scene);
    shop->touchBuyButtonCB(shop->getBuyButton(), Widget::TouchEventType::ENDED); // card 2 is for sale
    step(1.0f);
    check("shop's buying panel");
    shop->removeFromParent();
    ShowEndPageButtons(scene);

    scene.touchLoveBookButtonCB(scene.getLoveBookButton(), Widget::TouchEventType::ENDED);
    step(1.0f);
    check("love book");
    FindLayer<Bramblewick::LoveBookLayer>(scene)->removeFromParent();
    ShowEndPageButtons(scene);

    scene.touchDisableAdsBtnCB(scene.getSceneButton(), Widget::TouchEventType::ENDED);
    step(1.0f);
    check("rating prompt");
    FindLayer<Bramblewick::RatingLayer>(scene)->removeFromParent();
}

} // namespace testsupport
