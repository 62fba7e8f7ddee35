/*
 * Builds and runs a costume shop: cards lie in parallel vectors of sprites, owners, prices and
 * states that share one index, while m_currentCard counts from 1 and so stands one above that
 * index. onEnter fills owners and prices first, then sprites, then states, because sprites need
 * owners and states need sprites. Swipes and edge taps step m_currentCard, and the button, price,
 * turns and positions are then refreshed from it. The buy button wears an owned card, opens the
 * wheel or unfolds a yes/no panel; wearing and buying both go through ChangeChoosed, which updates
 * card states and profile. onExit undoes the registrations made in onEnter.
 */
#include "Layers/ClothesLayer.h"

#include <array>
#include <cmath>

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/CharacterLogic/SaturatingAdd.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/RewardAnimation.h"
#include "Scene/EndPage.h"
#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/Director.h"
#include "utilities/Audio/EffectSound.h"

namespace Bramblewick {

namespace {

using engine::ui::Widget;

// An entry's place in the row carries meaning: card n uses bit n of the profile's unlocked set,
// and its costume number comes from counting cards of the same owner up to it. Inserting or
// reordering entries therefore changes what an existing profile's bits and worn numbers refer to.
struct CardEntry {
    const char* background;
    EGameObjectType owner;
    int price;
};

constexpr EGameObjectType kHeroine = GAMEOBJECT_TYPE_HEROINE;
constexpr EGameObjectType kCompanion = GAMEOBJECT_TYPE_COMPANION;

// The row, left to right. A card's costume number is its place among its character's cards.
constexpr std::array<CardEntry, ClothesLayer::kCardCount> kCardRow{{
    {"card_bg_1.png", kHeroine, 20},
    {"card_bg_1.png", kCompanion, 100},
    {"card_bg_2.png", kHeroine, 300},
    {"card_bg_3.png", kHeroine, 500},
    {"card_bg_3.png", kCompanion, 100},
    {"card_bg_4.png", kHeroine, 300},
    {"card_bg_4.png", kCompanion, 100},
    {"card_bg_5.png", kHeroine, 0},
    {"card_bg_5.png", kCompanion, 0},
    {"card_bg_1.png", kCompanion, 0},
    {"card_bg_1.png", kCompanion, 0},
}};

// Cards 10 and 11 are won on the luck wheel, never bought.
constexpr int kFirstWheelCard = 10;

// Degrees of turn per place from the middle: the card two places to the left is turned by 60, the
// one just to the right by -30. It is cast to int where it is used, so a fraction would be cut
// off.
constexpr float kTurnPerCard = 30.0f;
// Also the threshold in UpdateAllCardEffect: only a card drawn larger than this is told to shrink.
constexpr float kSideCardScale = 0.8f;
constexpr float kMiddleCardScale = 1.0f;
// The turning and scaling actions have their own 0.5f literals; change all three together, or a
// card will still be turning or growing after it has arrived.
constexpr float kCardMoveSeconds = 0.5f;

constexpr float kButtonRestScale = 1.5f;
constexpr float kButtonPressedScale = 1.6f;

constexpr const char* kDigits = "flowerNumber.png";
constexpr int kDigitWidth = 50;
constexpr int kDigitHeight = 79;

constexpr const char* kSelectedEffect = "CardSelectedEffect.png";
constexpr const char* kCardTurnSound = "cardTurn.mp3";
constexpr const char* kSpreadSound = "btnSpread.mp3";

/// The device's own language number, asked of the platform directly.
int DeviceLanguageNumber()
{
    return MainCharacter::LanguageTypeFromText(engine::Device::getInstance()->getCurrentLanguageText());
}

/// The pictures drawn in two variants only: Chinese and Japanese devices take the one without "_En".
std::string TwoVariantPicture(const std::string& baseName)
{
    const int language = DeviceLanguageNumber();
    const bool plain = language == MainCharacter::kLanguageChinese ||
                       language == MainCharacter::kLanguageChineseTaiwan ||
                       language == MainCharacter::kLanguageJapanese;
    // A device set to French, for example, gets buyBtn_Unlocked_En.png for the base name
    // buyBtn_Unlocked.
    return baseName + (plain ? ".png" : "_En.png");
}

engine::LabelAtlas* MakeNumberLabel(int value)
{
    // The atlas is cut into equal cells starting at '0', so the digit picture must hold its digits
    // in character order.
    return engine::LabelAtlas::create(std::to_string(value), kDigits, kDigitWidth, kDigitHeight, '0');
}

engine::Sprite* MakeSelectedEffect()
{
    engine::Sprite* effect = engine::Sprite::create(kSelectedEffect);
    // The effect becomes a child of the card, so a lower left anchor at (0, 0) lines it up with
    // the card's own corner.
    effect->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    effect->setPosition(engine::Vec2(0.0f, 0.0f));
    return effect;
}

// The tag keeps an animated card to one scaling at a time: UpdateAllCardEffect can ask the same
// card for 0.8 and then 1.0 within one call, and the second request must replace the first. The
// instant path stops nothing; onEnter uses it before any scaling has been started.
void ScaleCard(engine::Node* card, float scale, bool instant)
{
    if (instant) {
        card->setScale(scale);
        return;
    }
    card->stopActionByTag(Tag::kCardScaleAction);
    engine::Action* action = engine::ScaleTo::create(0.5f, scale);
    action->setTag(Tag::kCardScaleAction);
    card->runAction(action);
}

/// Delay, then move and scale together.
engine::Action* SpreadTo(const engine::Vec2& target, float scale)
{
    // The 0.2 s wait equals the time OpenBuyDetail gives the buy button to shrink, so the panel
    // starts to unfold once the button is gone.
    return engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::Spawn::create(engine::MoveTo::create(0.3f, target), engine::ScaleTo::create(0.3f, scale), nullptr),
        nullptr);
}

} // namespace

ClothesLayer* ClothesLayer::create()
{
    return engine::initAutoreleased(new ClothesLayer());
}

void ClothesLayer::onEnter()
{
    ModalLayer::onEnter();
    AddDimmer();
    BuildButtons();

    // This loop has to finish before the sprites are made, because PushBackNewSprite looks up the
    // owner by index and drops a card that has none. The vectors are appended to and not cleared,
    // so onEnter counts on running once per object.
    for (const CardEntry& card : kCardRow) {
        m_cardOwners.push_back(card.owner);
        m_cardPrices.push_back(card.price);
    }
    for (const CardEntry& card : kCardRow)
        PushBackNewSprite(card.background);

    engine::Sprite* first = m_cards.front();
    // The label belongs to the layer, not to a card, so it stays above the middle place while the
    // row moves beneath it and only its text changes.
    m_priceLabel = MakeNumberLabel(m_cardPrices.front());
    m_priceLabel->setScale(0.7f);
    m_priceLabel->setPosition(first->getPosition() + engine::Vec2(0.0f, 0.55f * first->getContentSize().height));
    addChild(m_priceLabel, 1);

    // InitCardStates must come before UpdateCurrentBtn, which returns without doing anything while
    // there are fewer states than cards.
    UpdateAllCardEffect(true);
    InitCardStates();
    UpdateCurrentBtn();

    // The callback captures this, so it must not outlive the layer; onExit removes it.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { OnPopUpAdsFinished(object); }, Notification::AdsDismissedPopUp);

    m_touchListener = engine::EventListenerTouchOneByOne::create();
    // onTouchBegan accepts every touch it is given, and swallowing then keeps those touches from
    // listeners further down.
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    m_touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener,
                                                                                                  this);
    // The shop opens moving on to the first card worth buying.
    MoveLeft();
}

void ClothesLayer::BuildButtons()
{
    m_returnButton = AddReturnButton(
        [this](engine::Ref* sender, Widget::TouchEventType type) { touchReturnButtonCB(sender, type); });

    // The panel stands at this share of the way from the bottom edge to the centre: with the
    // bottom at 0 and the centre at 400, that is 220, or 160 on a wide screen.
    const float share = MainCharacter::Singleton()->getIsWideScreen() ? 0.4f : 0.55f;
    const engine::Vec2 centre = VisibleRect::center();
    const engine::Vec2 bottom = VisibleRect::bottom();
    const engine::Vec2 panel(centre.x, bottom.y + (centre.y - bottom.y) * share);

    m_buyButton = MakeButton("buyBtn_MainBtn.png", "", [this](engine::Ref* sender, Widget::TouchEventType type) {
        touchBuyButtonCB(sender, type);
    });
    m_buyButton->setPosition(panel);
    addChild(m_buyButton, 1);

    // Yes and no wait folded under the buy button until a purchase asks for them.
    const auto addFolded = [&](const char* picture, const Widget::ccWidgetTouchCallback& callback) {
        engine::ui::Button* button = MakeButton(MainCharacter::LocalizedPicture(picture), "", callback);
        button->setPosition(panel);
        // Scale 0 hides the button and is also what IsBuyDetailShown reads as closed.
        button->setScale(0.0f);
        addChild(button, 1);
        return button;
    };
    m_yesButton = addFolded(
        "Btn_yes", [this](engine::Ref* sender, Widget::TouchEventType type) { touchYesButtonCB(sender, type); });
    m_noButton = addFolded("Btn_no",
                           [this](engine::Ref* sender, Widget::TouchEventType type) { touchNoButtonCB(sender, type); });

    m_adsTip = engine::Sprite::create(MainCharacter::LocalizedPicture("Tip_Ads"));
    m_adsTip->setPosition(panel);
    m_adsTip->setScale(0.0f);
    addChild(m_adsTip, 1);

    m_flowerTip = engine::Sprite::create(MainCharacter::LocalizedPicture("Tip_Flower"));
    m_flowerTip->setPosition(panel);
    m_flowerTip->setScale(0.0f);
    addChild(m_flowerTip, 1);

    // The 0 is a placeholder; OpenBuyDetail writes the real price each time it shows this tip.
    m_flowerTipPrice = MakeNumberLabel(0);
    const engine::Size tip = m_flowerTip->getContentSize();
    m_flowerTipPrice->setPosition(engine::Vec2(0.53f * tip.width, 0.5f * tip.height));
    // The Japanese tip carries its own price line.
    if (DeviceLanguageNumber() == MainCharacter::kLanguageJapanese)
        m_flowerTipPrice->setVisible(false);
    // As a child of the tip, the number folds and unfolds along with it.
    m_flowerTip->addChild(m_flowerTipPrice, 1);

    // The button appears after half a second and swings through 1.8, 1.4 and 1.6 before settling
    // at its rest scale, 1.8 s in all.
    m_buyButton->setScale(0.0f);
    m_buyButton->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.3f, 1.8f), engine::ScaleTo::create(0.5f, 1.4f),
        engine::ScaleTo::create(0.25f, 1.6f), engine::ScaleTo::create(0.25f, kButtonRestScale), nullptr));
}

// Derives each card's state from the profile. Ownership is filled in first and the worn marks
// second, so that a worn card ends as worn and not merely as owned.
void ClothesLayer::InitCardStates()
{
    const int owned = MainCharacter::Singleton()->getclothesUnlockedIndex();
    m_cardStates.assign(m_cards.size(), EBuybuttonState::Locked);
    for (size_t i = 0; i < m_cardStates.size(); ++i) {
        // Card n owns bit n, counted from 1, and bit 0 is not read: an owned value of 6 (binary
        // 110) unlocks cards 1 and 2. touchYesButtonCB sets bits by the same rule.
        const unsigned bit = static_cast<unsigned>(i + 1);
        // Shifting a 32-bit value by 32 or more is undefined, hence the limit; the conversion to
        // unsigned keeps the test clear of the sign bit.
        if (bit < 32 && (static_cast<unsigned>(owned) & (1u << bit)) != 0)
            m_cardStates[i] = EBuybuttonState::Unlocked;
    }
    // The worn costumes are marked whether owned or not.
    MarkWorn(CardIndexOf(kHeroine, MainCharacter::Singleton()->getSkShowIndex()), EBuybuttonState::ChoosedSk);
    MarkWorn(CardIndexOf(kCompanion, MainCharacter::Singleton()->getMhShowIndex()), EBuybuttonState::ChoosedMh);
}

void ClothesLayer::MarkWorn(int cardIndex, EBuybuttonState worn)
{
    // CardIndexOf gives -1 when the profile names a costume that has no card; nothing is marked
    // then.
    if (cardIndex < 0)
        return;
    m_cardStates[static_cast<size_t>(cardIndex)] = worn;
    // The tag lets ChangeChoosed find and remove the effect later. At z-order 0 it lies under the
    // character picture, which is added at 1.
    m_cards[static_cast<size_t>(cardIndex)]->addChild(MakeSelectedEffect(), 0, Tag::kWornMark);
}

// Counts only the cards of that owner. The companion's cards are at indices 1, 4, 6, 8, 9 and 10,
// so costume 3 gives index 6. A costume number of 0 gives -1, because the count is at least 1 when
// it is first compared.
int ClothesLayer::CardIndexOf(EGameObjectType owner, int costume) const
{
    int seen = 0;
    for (size_t i = 0; i < m_cards.size() && i < m_cardOwners.size(); ++i) {
        if (m_cardOwners[i] == owner && ++seen == costume)
            return static_cast<int>(i);
    }
    return -1;
}

// The inverse of CardIndexOf: index 6 is the companion's third card, so it returns 3. The index
// must be valid, as it is not checked here.
int ClothesLayer::CostumeNumberOf(int cardIndex) const
{
    int number = 0;
    for (int i = 0; i <= cardIndex; ++i) {
        if (m_cardOwners[static_cast<size_t>(i)] == m_cardOwners[static_cast<size_t>(cardIndex)])
            ++number;
    }
    return number;
}

void ClothesLayer::onExit()
{
    // Without this the notification centre would keep a callback into a layer that may be gone.
    engine::NotificationCenter::getInstance()->removeObserver(this, Notification::AdsDismissedPopUp);
    if (m_touchListener != nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
        m_touchListener = nullptr;
    }
    ModalLayer::onExit();
}

void ClothesLayer::PushBackNewSprite(const std::string& background)
{
    const size_t index = m_cards.size();
    if (index >= m_cardOwners.size())
        return; // no owner for a card beyond the row
    engine::Sprite* card = engine::Sprite::create(background);
    addChild(card, 1);
    const engine::Size size = card->getContentSize();
    // Card k starts k widths right of the middle, which is the place SlotPosition gives while card
    // 1 is current.
    card->setPosition(VisibleRect::center() + engine::Vec2(0.0f, 0.2f * size.height) +
                      engine::Vec2(size.width * static_cast<float>(index), 0.0f));

    std::string picture;
    // The running counters number the pictures per character, in step with CostumeNumberOf, so the
    // seventh card shows C_MoonHeron_3.png.
    if (m_cardOwners[index] == kCompanion) {
        ++m_mhCardCount;
        picture = "C_MoonHeron_" + std::to_string(m_mhCardCount) + ".png";
    } else {
        ++m_skCardCount;
        picture = "C_sunKite_Idle_" + std::to_string(m_skCardCount) + ".png";
    }
    engine::Sprite* character = engine::Sprite::create(picture);
    character->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    character->setPosition(engine::Vec2(20.0f, 20.0f));
    character->setScale(1.3f);
    card->addChild(character, 1);

    m_cards.push_back(card);
}

// First shrinks the cards that are too large, then enlarges the middle one. The middle card may be
// caught by the first step too, so the enlarging has to come last.
void ClothesLayer::UpdateAllCardEffect(bool instant)
{
    for (size_t k = 0; k < m_cards.size(); ++k) {
        engine::Sprite* card = m_cards[k];
        // The tag carries the card's turn from call to call.
        const int angle = (m_currentCard - 1 - static_cast<int>(k)) * static_cast<int>(kTurnPerCard);
        if (instant) {
            card->runAction(engine::OrbitCamera::create(0.0f, 1.0f, 0.0f, 0.0f, static_cast<float>(angle), 0.0f, 0.0f));
        } else {
            // The orbit takes a start angle and a change, not a target. A card going from 30 to 60
            // starts at 30 and turns by 30; the target then becomes the tag for the next call.
            const float from = static_cast<float>(card->getTag());
            card->runAction(
                engine::OrbitCamera::create(0.5f, 1.0f, 0.0f, from, static_cast<float>(angle) - from, 0.0f, 0.0f));
        }
        card->setTag(angle);

        if (card->getScale() > kSideCardScale)
            ScaleCard(card, kSideCardScale, instant);
    }
    if (m_currentCard >= 1 && m_currentCard <= static_cast<int>(m_cards.size()))
        ScaleCard(m_cards[static_cast<size_t>(m_currentCard - 1)], kMiddleCardScale, instant);
}

// Counts widths from the middle card: with card 3 current, index 2 is at the centre, index 3 one
// width to the right and index 0 two widths to the left.
engine::Vec2 ClothesLayer::SlotPosition(int cardIndex, int current) const
{
    const engine::Sprite* card = m_cards[static_cast<size_t>(cardIndex)];
    const engine::Size size = card->getContentSize();
    return VisibleRect::center() + engine::Vec2(0.0f, 0.2f * size.height) +
           engine::Vec2(size.width * static_cast<float>(cardIndex - (current - 1)), 0.0f);
}

void ClothesLayer::MoveRowTo(int current)
{
    // Each move aims at the card's place in the row, so moves started before the last one ended do not add up
    // to a row standing between two cards.
    for (size_t k = 0; k < m_cards.size(); ++k) {
        engine::Sprite* card = m_cards[k];
        // Stops only the move; the turn and scale actions on the same card must go on.
        card->stopActionByTag(Tag::kCardMoveAction);
        engine::Action* move = engine::MoveTo::create(kCardMoveSeconds, SlotPosition(static_cast<int>(k), current));
        move->setTag(Tag::kCardMoveAction);
        card->runAction(move);
    }
}

// The index changes first because the three refresh calls below depend on it. On the last card the
// sound still plays and an open panel still closes, but the row stays put.
void ClothesLayer::MoveLeft()
{
    PlayEffect(kCardTurnSound);
    if (m_cards.empty())
        return;
    if (m_currentCard < static_cast<int>(m_cards.size())) {
        ++m_currentCard;
        UpdateCurrentBtn();
        UpdateAllCardEffect(false);
        MoveRowTo(m_currentCard);
    }
    // An open panel shows the price and tip of the card it was opened for, so it is folded away
    // when the player flips.
    if (IsBuyDetailShown())
        HideBuyDetail();
}

void ClothesLayer::MoveRight()
{
    PlayEffect(kCardTurnSound);
    if (m_cards.empty())
        return;
    if (m_currentCard > 1) {
        --m_currentCard;
        UpdateCurrentBtn();
        UpdateAllCardEffect(false);
        MoveRowTo(m_currentCard);
    }
    if (IsBuyDetailShown())
        HideBuyDetail();
}

// Goes by the drawn scale of the yes button, so it stays true while the panel is folding. Whether
// a tap may act is decided by m_isBuyDetailOpen instead.
bool ClothesLayer::IsBuyDetailShown() const
{
    return m_yesButton != nullptr && m_yesButton->getScale() > 0.0f;
}

bool ClothesLayer::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    m_touchBeganPos = touch->getLocation();
    return true;
}

void ClothesLayer::onTouchEnded(engine::Touch* touch, engine::Event*)
{
    const engine::Vec2 end = touch->getLocation();
    const engine::Vec2 d = end - m_touchBeganPos;
    const float right = VisibleRect::right().x;
    const float left = VisibleRect::left().x;
    // The left side is a squared distance: with the right edge at 640 the limit is 64, so a drag
    // of more than 8 units counts as a swipe and anything shorter as a tap.
    if (d.x * d.x + d.y * d.y > 0.1f * right) {
        // A mostly vertical drag is ignored and does not fall through to the tap zones.
        if (std::fabs(d.y) > std::fabs(d.x))
            return;
        if (d.x > 0.0f)
            MoveRight();
        else
            MoveLeft();
        return;
    }
    // Taps act in the outer 30 percent on either side: on a screen from 0 to 640, beyond 448 shows
    // the next card, below 192 the previous one, and between them nothing happens.
    const float width = right - left;
    if (end.x > right - 0.3f * width)
        MoveLeft();
    else if (end.x < left + 0.3f * width)
        MoveRight();
}

void ClothesLayer::ShowButtonPicture(EBuybuttonState state)
{
    switch (state) {
    case EBuybuttonState::Unlocked:
        m_buyButton->loadTextureNormal(TwoVariantPicture("buyBtn_Unlocked"));
        break;
    case EBuybuttonState::Locked:
        m_buyButton->loadTextureNormal(MainCharacter::LocalizedPicture("buyBtn_locked"));
        break;
    case EBuybuttonState::ChoosedSk:
    case EBuybuttonState::ChoosedMh:
        m_buyButton->loadTextureNormal(TwoVariantPicture("buyBtn_choosedSk"));
        break;
    }
}

// Reads the state of the middle card, so it must run after m_currentCard changes. The price stays
// visible on cards already owned; only a price of 0 hides it.
void ClothesLayer::UpdateCurrentBtn()
{
    if (m_cards.empty() || m_cardStates.size() < m_cards.size())
        return;
    const size_t middle = static_cast<size_t>(m_currentCard - 1);
    const int price = m_cardPrices[middle];
    m_priceLabel->setString(std::to_string(price));
    m_priceLabel->setVisible(price != 0);
    ShowButtonPicture(m_cardStates[middle]);
}

void ClothesLayer::touchBuyButtonCB(engine::Ref*, Widget::TouchEventType type)
{
    // Pressing and releasing only change the size; the action waits for ENDED, so sliding the
    // finger brings the button back to rest scale.
    switch (type) {
    case Widget::TouchEventType::BEGAN:
        m_buyButton->setScale(kButtonPressedScale);
        return;
    case Widget::TouchEventType::MOVED:
    case Widget::TouchEventType::CANCELED:
        m_buyButton->setScale(kButtonRestScale);
        return;
    case Widget::TouchEventType::ENDED:
        break;
    }
    PlayClickSound();
    m_buyButton->setScale(kButtonRestScale);
    // A locked card is the only one that gets past this switch: an owned one is put on at once,
    // and a worn one needs nothing.
    switch (m_cardStates[static_cast<size_t>(m_currentCard - 1)]) {
    case EBuybuttonState::Unlocked:
        ChangeChoosed();
        return;
    case EBuybuttonState::ChoosedSk:
    case EBuybuttonState::ChoosedMh:
        return;
    case EBuybuttonState::Locked:
        break;
    }
    // This check has to come before OpenBuyDetail: the wheel cards have a price of 0, so the panel
    // would hand them out for nothing.
    if (m_currentCard >= kFirstWheelCard) {
        BigLuckLayer* wheel = BigLuckLayer::create();
        wheel->setIsDailySignPage(false);
        addChild(wheel, ZOrder::kLuckWheelInShop);
        return;
    }
    OpenBuyDetail();
}

void ClothesLayer::OpenBuyDetail()
{
    m_isBuyDetailOpen = true;
    PlayEffect(kSpreadSound);
    // The entrance animation may still be running and would pull the scale back up against the
    // shrink.
    m_buyButton->stopAllActions();
    m_buyButton->runAction(engine::ScaleTo::create(0.2f, 0.0f));

    // Offsets by the main button's own size, unscaled.
    const engine::Vec2 at = m_buyButton->getPosition();
    const engine::Size size = m_buyButton->getContentSize();
    m_yesButton->runAction(SpreadTo(at + engine::Vec2(size.width, 0.0f), 1.0f));
    m_noButton->runAction(SpreadTo(at - engine::Vec2(size.width, 0.0f), 1.0f));

    const int price = m_cardPrices[static_cast<size_t>(m_currentCard - 1)];
    engine::Sprite* tip = m_adsTip;
    // With 120 flowers and a price of 300 the ad tip unfolds; with 300 or more the flower tip
    // does. Cards priced at 0 pass this test even with no flowers.
    if (MainCharacter::Singleton()->getFlowerNum() >= price) {
        m_flowerTipPrice->setString(std::to_string(price));
        tip = m_flowerTip;
    }
    tip->runAction(SpreadTo(engine::Vec2(at.x, at.y + size.height), 1.0f));
}

// Completes a purchase or offers the ad, then folds the panel in either case. After an ad the
// player has to open the panel again to buy.
void ClothesLayer::touchYesButtonCB(engine::Ref*, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED || !m_isBuyDetailOpen)
        return;
    MainCharacter* profile = MainCharacter::Singleton();
    const int price = m_cardPrices[static_cast<size_t>(m_currentCard - 1)];
    // Tested again here and not taken from the tip on show, because the flower count can change
    // while the panel is open, for instance when a closed pop-up pays out.
    if (profile->getFlowerNum() < price) {
        AdsLogic::Singleton()->PopUpPopUpAdds();
    } else {
        ChangeChoosed();
        // Sets the bit InitCardStates reads: buying card 4 adds 16. OR keeps the costumes already
        // owned.
        profile->setclothesUnlockedIndex(profile->getclothesUnlockedIndex() | (1 << m_currentCard));
        profile->setFlowerNum(profile->getFlowerNum() - price);
        // Posted after the flower count is stored, so that whoever reads the profile in response
        // sees the new number.
        engine::NotificationCenter::getInstance()->postNotification(Notification::NeedUpdateNum);
    }
    HideBuyDetail();
    PlayClickSound();
}

void ClothesLayer::touchNoButtonCB(engine::Ref*, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED || !m_isBuyDetailOpen)
        return;
    HideBuyDetail();
    PlayClickSound();
}

// Clearing the flag first makes yes and no ignore further taps during the 0.3 s they take to
// shrink.
void ClothesLayer::HideBuyDetail()
{
    m_isBuyDetailOpen = false;
    const engine::Vec2 home = m_buyButton->getPosition();
    // Both tips are sent home although only one was unfolded; the other is already there at scale
    // 0, so nothing shows.
    for (engine::Node* node : {static_cast<engine::Node*>(m_yesButton), static_cast<engine::Node*>(m_noButton),
                               static_cast<engine::Node*>(m_flowerTip), static_cast<engine::Node*>(m_adsTip)}) {
        node->runAction(
            engine::Spawn::create(engine::MoveTo::create(0.3f, home), engine::ScaleTo::create(0.3f, 0.0f), nullptr));
    }
    // The wait matches the folding time, so the buy button grows back only after the panel has
    // closed over it.
    m_buyButton->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                                    engine::ScaleTo::create(0.2f, kButtonRestScale), nullptr));
}

// Moves the worn mark within one character; the other character's costume is left alone. With card
// 7 in the middle and companion costume 1 worn, card 2 goes back to owned and card 7 becomes
// costume 3.
void ClothesLayer::ChangeChoosed()
{
    const int middle = m_currentCard - 1;
    const EGameObjectType owner = m_cardOwners[static_cast<size_t>(middle)];
    MainCharacter* profile = MainCharacter::Singleton();
    const bool heroine = owner == kHeroine;

    // The old number must be read before the profile is overwritten below, or the previous card
    // could no longer be found and would keep its mark.
    const int wornSoFar = CardIndexOf(owner, heroine ? profile->getSkShowIndex() : profile->getMhShowIndex());
    if (wornSoFar >= 0) {
        m_cardStates[static_cast<size_t>(wornSoFar)] = EBuybuttonState::Unlocked;
        m_cards[static_cast<size_t>(wornSoFar)]->removeChildByTag(Tag::kWornMark);
    }

    const int costume = CostumeNumberOf(middle);
    const EBuybuttonState worn = heroine ? EBuybuttonState::ChoosedSk : EBuybuttonState::ChoosedMh;
    MarkWorn(middle, worn);
    ShowButtonPicture(worn);

    // The profile is updated before the notification goes out, so a receiver that asks for the
    // costume gets the new one.
    if (heroine) {
        profile->setSkShowIndex(costume);
        engine::NotificationCenter::getInstance()->postNotification(Notification::ChangeSk);
    } else {
        profile->setMhShowIndex(costume);
        engine::NotificationCenter::getInstance()->postNotification(Notification::ChangeMh);
    }
}

// The shop stays registered until onExit, so a pop-up closed while the wheel lies over the shop
// reaches this method too.
void ClothesLayer::OnPopUpAdsFinished(engine::Ref*)
{
    RunFlowerRewardAnimation(this, [this](engine::Node* node) { FinishRewardAction(node); });
    MainCharacter* profile = MainCharacter::Singleton();
    profile->setFlowerNum(SaturatingAdd(profile->getFlowerNum(), 10));
    engine::NotificationCenter::getInstance()->postNotification(Notification::NeedUpdateNum);
    PlayEffect(kFlowerRewardSound);
}

void ClothesLayer::FinishRewardAction(engine::Node* node)
{
    node->removeFromParent();
}

void ClothesLayer::touchReturnButtonCB(engine::Ref*, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED)
        return;
    // Saves only when the save object already exists, so closing the shop does not create one.
    if (SaveGameLogic::IsSingletonCreated())
        SaveGameLogic::Singleton()->SaveData();
    // The end page is optional. It is uncovered before removeFromParent, because the removal can
    // release this layer and its members with it.
    if (m_endPage)
        m_endPage->Uncover();
    removeFromParent();
    PlayClickSound();
}

} // namespace Bramblewick
