#pragma once

#include "engine/core/RefPtr.h"
#include "engine/effects/ParticleSystemQuad.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"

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
    ~EndPage();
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

    engine::Layer* getAdsEndLayer() const { return m_adsEndLayer.get(); }
    engine::ui::Button* getPlayButton() const { return m_playButton.get(); }
    engine::ui::Button* getClothesButton() const { return m_clothesButton.get(); }
    engine::ui::Button* getSceneButton() const { return m_sceneButton.get(); }
    engine::ui::Button* getLoveBookButton() const { return m_loveBookButton.get(); }
    engine::ParticleSystemQuad* getLoveBookEffect() const { return m_loveBookEffect.get(); }
    engine::LabelAtlas* getScoreLabel() const { return m_scoreLabel.get(); }
    engine::LabelAtlas* getBestScoreLabel() const { return m_bestScoreLabel.get(); }
    engine::Sprite* getBestScoreTitle() const { return m_bestScoreTitle.get(); }
    engine::Sprite* getFlowerIcon() const { return m_flowerIcon.get(); }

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
    // Children of the host, kept here until the end page takes them away.
    engine::RefPtr<engine::Layer> m_adsEndLayer;
    engine::RefPtr<engine::ui::Button> m_playButton;
    engine::RefPtr<engine::ui::Button> m_clothesButton;
    engine::RefPtr<engine::ui::Button> m_sceneButton;
    engine::RefPtr<engine::ui::Button> m_loveBookButton;
    engine::RefPtr<engine::ParticleSystemQuad> m_loveBookEffect;
    engine::RefPtr<engine::LabelAtlas> m_scoreLabel;
    engine::RefPtr<engine::LabelAtlas> m_bestScoreLabel;
    engine::RefPtr<engine::Sprite> m_bestScoreTitle;
    engine::RefPtr<engine::Sprite> m_flowerIcon;
    engine::Layer* m_cover = nullptr; ///< not kept: cleared when it leaves
};

} // namespace Bramblewick
