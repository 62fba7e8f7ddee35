#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class LabelAtlas;
class Layer;
class Node;
class ParticleSystemQuad;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

namespace Bramblewick {

/// The page a run ends on: the labels (score, best score, flower count over a dimmed screen), then the buttons
/// (play, costume shop, love book, day/night) with the reward offer. Its nodes are children of the host scene,
/// at the scene's z-orders and with the tags the scene's tests and tools know; the end page keeps them, hides and
/// shows its buttons while a page opened from it is on top, and takes everything away again.
class EndPage {
public:
    using TouchHandler = engine::ui::Widget::ccWidgetTouchCallback;
    /// What the four buttons do; the host's handlers.
    struct ButtonHandlers {
        TouchHandler play;
        TouchHandler clothes;
        TouchHandler loveBook;
        TouchHandler dayNight;
    };

    explicit EndPage(engine::Node* host) : m_host(host) {}
    EndPage(const EndPage&) = delete;
    EndPage& operator=(const EndPage&) = delete;

    /// The dimmer and the three counters fly in.
    void AddLabels();
    void RemoveLabels();
    /// The flower counter shows the profile's flowers again, if it is shown.
    void UpdateFlowerCount();

    /// The reward offer and the four buttons fly in.
    void AddButtons(const ButtonHandlers& handlers);
    void RemoveButtons();
    /// A page opened from the end page (the costume shop, the love book) is on top: play, costume shop and
    /// day/night hide under it...
    void Cover(engine::Layer* page);
    /// ...until the page closes and calls this: they show again (day/night too, even where a save file hid it).
    void Uncover();
    /// The page on top of the end page, or null.
    engine::Layer* getCover() const { return m_cover; }

    /// The title's play button: a run start takes it away with the end page's buttons.
    void KeepPlayButton(engine::ui::Button* button) { m_playButton = button; }

    engine::Layer* getAdsEndLayer() const { return m_adsEndLayer; }
    engine::ui::Button* getPlayButton() const { return m_playButton; }
    engine::ui::Button* getClothesButton() const { return m_clothesButton; }
    engine::ui::Button* getSceneButton() const { return m_sceneButton; }
    engine::ui::Button* getLoveBookButton() const { return m_loveBookButton; }
    engine::ParticleSystemQuad* getLoveBookEffect() const { return m_loveBookEffect; }
    engine::LabelAtlas* getScoreLabel() const { return m_scoreLabel; }
    engine::LabelAtlas* getBestScoreLabel() const { return m_bestScoreLabel; }
    engine::Sprite* getBestScoreTitle() const { return m_bestScoreTitle; }
    engine::Sprite* getFlowerIcon() const { return m_flowerIcon; }

private:
    void AddScoreLabel();
    void AddBestScoreRow();
    void AddFlowerCounter();
    void AddPlayButton(const TouchHandler& handler);
    void AddClothesButton(const TouchHandler& handler);
    void AddLoveBookButton(const TouchHandler& handler);
    void AddSceneButton(const TouchHandler& handler);
    void SetButtonsVisible(bool visible);

    engine::Node* m_host;
    engine::Layer* m_adsEndLayer = nullptr;
    engine::ui::Button* m_playButton = nullptr;
    engine::ui::Button* m_clothesButton = nullptr;
    engine::ui::Button* m_sceneButton = nullptr;
    engine::ui::Button* m_loveBookButton = nullptr;
    engine::ParticleSystemQuad* m_loveBookEffect = nullptr;
    engine::LabelAtlas* m_scoreLabel = nullptr;
    engine::LabelAtlas* m_bestScoreLabel = nullptr;
    engine::Sprite* m_bestScoreTitle = nullptr;
    engine::Sprite* m_flowerIcon = nullptr;
    engine::Layer* m_cover = nullptr;
};

} // namespace Bramblewick
