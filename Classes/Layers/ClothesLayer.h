#pragma once

#include <string>
#include <vector>

#include "GameObject/GameObjectManager/GameObject.h"
#include "Layers/ModalLayer.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Button.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class LabelAtlas;
class Sprite;
class Touch;
} // namespace engine

namespace Bramblewick {

class EndPage;

/// What a costume card is to the player, and what the main button shows for it.
enum class EBuybuttonState {
    Unlocked = 0,  ///< owned, not worn
    Locked = 1,    ///< not owned
    ChoosedSk = 2, ///< worn by the heroine
    ChoosedMh = 3, ///< worn by the companion
};

/// The costume shop: a row of eleven turned cards, one per costume of the heroine (five) and the companion
/// (six). Swipes and taps near the edges flip through them; the main button buys the middle card with flowers,
/// puts on an owned one, or (cards 10 and 11, won only on the wheel) opens the luck wheel. A player short of
/// flowers is offered the pop-up ad instead; every pop-up closed while the shop is open pays 10 flowers.
/// The scene adds it at z-order 200 over its end page; the return button saves the profile, uncovers the end
/// page and removes the shop.
class ClothesLayer : public ModalLayer {
public:
    static ClothesLayer* create();

    /// Number of cards in the row.
    static constexpr int kCardCount = 11;

    void onEnter() override;
    void onExit() override;

    /// The end page the shop was opened from, uncovered when the shop closes.
    void setEndPage(EndPage* endPage) { m_endPage = endPage; }

    void touchReturnButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchBuyButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchYesButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchNoButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    /// "AdsDismissed_PopUp": 10 flowers with an animation.
    void OnPopUpAdsFinished(engine::Ref* object);

    /// Shows the next card (the row moves left).
    void MoveLeft();
    /// Shows the previous card (the row moves right).
    void MoveRight();
    /// Turns and scales every card by its distance from the middle one; at once or over 0.5 s.
    void UpdateAllCardEffect(bool instant);
    /// The price above and the main button's picture follow the middle card.
    void UpdateCurrentBtn();
    /// Appends a card with that background and its character picture.
    void PushBackNewSprite(const std::string& background);

    /// Closes the buying panel.
    void HideBuyDetail();
    /// Wears the middle card's costume.
    void ChangeChoosed();
    /// Last step of every reward animation: the node leaves its parent.
    void FinishRewardAction(engine::Node* node);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // --- what the shop shows (read by the scene's tests and tools) ---
    /// The card in the middle, counted from 1.
    int getCurrentCard() const { return m_currentCard; }
    const std::vector<engine::Sprite*>& getCards() const { return m_cards; }
    /// The state of card n, counted from 1.
    EBuybuttonState getCardState(int card) const { return m_cardStates.at(static_cast<size_t>(card - 1)); }
    int getCardPrice(int card) const { return m_cardPrices.at(static_cast<size_t>(card - 1)); }
    engine::ui::Button* getBuyButton() const { return m_buyButton; }
    engine::ui::Button* getYesButton() const { return m_yesButton; }
    engine::ui::Button* getNoButton() const { return m_noButton; }
    engine::ui::Button* getReturnButton() const { return m_returnButton; }
    engine::Sprite* getAdsTip() const { return m_adsTip; }
    engine::Sprite* getFlowerTip() const { return m_flowerTip; }
    engine::LabelAtlas* getFlowerTipPrice() const { return m_flowerTipPrice; }
    engine::LabelAtlas* getPriceLabel() const { return m_priceLabel; }
    /// Whether the buying panel is open (or opening).
    bool IsBuyDetailShown() const;

private:
    ClothesLayer() = default;

    void BuildButtons();
    void InitCardStates();
    void MarkWorn(int cardIndex, EBuybuttonState worn);
    void OpenBuyDetail();
    /// Index in the row of the n-th card (from 1) of that character, or -1.
    int CardIndexOf(EGameObjectType owner, int costume) const;
    /// Position among the cards of its character, from 1.
    int CostumeNumberOf(int cardIndex) const;
    /// Where card k (from 0) stands while card `current` (from 1) is in the middle.
    engine::Vec2 SlotPosition(int cardIndex, int current) const;
    void MoveRowTo(int current);
    void ShowButtonPicture(EBuybuttonState state);

    std::vector<engine::Sprite*> m_cards;
    std::vector<EGameObjectType> m_cardOwners;
    std::vector<EBuybuttonState> m_cardStates;
    std::vector<int> m_cardPrices;
    engine::Vec2 m_touchBeganPos{0.0f, 0.0f};
    int m_currentCard = 1;
    engine::ui::Button* m_buyButton = nullptr;
    engine::ui::Button* m_yesButton = nullptr;
    engine::ui::Button* m_noButton = nullptr;
    engine::Sprite* m_adsTip = nullptr;
    engine::Sprite* m_flowerTip = nullptr;
    engine::LabelAtlas* m_flowerTipPrice = nullptr;
    int m_mhCardCount = 0;
    int m_skCardCount = 0;
    engine::LabelAtlas* m_priceLabel = nullptr;

    engine::ui::Button* m_returnButton = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    /// The panel was opened and not yet closed: only then do its buttons act, so a second tap on a shrinking
    /// confirm button cannot charge twice or buy a card the row has moved to meanwhile.
    bool m_isBuyDetailOpen = false;
    EndPage* m_endPage = nullptr;
};

} // namespace Bramblewick
