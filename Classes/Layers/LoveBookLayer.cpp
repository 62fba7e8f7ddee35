/*
 * Shows a picture book with a tab for each love interest and unlocks its pages by love points.
 * onEnter builds the book in unscaled units inside one container and scales that container last.
 * The tab and page handlers change only the chosen character and a running page counter, then call
 * UpdateBookPic, which derives the page number and picture from those two and the profile. Closing
 * uncovers the end page, if one was set, and removes the layer.
 */
#include "Layers/LoveBookLayer.h"

#include <cstdio>
#include <initializer_list>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Scene/EndPage.h"
#include "VisibleRect.h"
#include "engine/core/Ref.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "utilities/Audio/EffectSound.h"

namespace Bramblewick {

namespace {

// A multiple of the page count, so it shows page 1: 9999 % 3 + 1 = 1. One step back gives 9998 % 3
// + 1 = 3, the last page. The initial value of m_pageIndex in the class must stay equal to it.
constexpr std::uint32_t kFirstPageIndex = 9999;
constexpr std::uint32_t kPageCount = 3;
constexpr const char* kPlaceholder = "LoveBook_Pic_Default.png";
constexpr const char* kPageSound = "LoveBookPass.mp3";
const engine::Color3B kChosenTab(255, 255, 255);
const engine::Color3B kOtherTab(166, 166, 166);
/// The bookmark hangs this share of the tab's height below the tab's centre.
constexpr float kBookMarkDrop = 0.47f;

// Ties an interest's picture names to the profile getter for its points, so UpdateBookPic needs no
// branch per character.
struct LoveInterestBook {
    const char* pictureFormat;
    unsigned (MainCharacter::*status)() const;
};

// The order is the character index: it must match the numbers the tab handlers pass and the tabs
// array in ChooseCharacter.
const LoveInterestBook kBooks[] = {
    {"LoveBook_Pic_CV_%d.png", &MainCharacter::getLoveStatusCorvane},
    {"LoveBook_Pic_HV_%d.png", &MainCharacter::getLoveStatusHalvery},
    {"LoveBook_Pic_RNK_%d.png", &MainCharacter::getLoveStatusRennick},
};

/// The share of a full bar at which page 1, 2, 3 unlocks.
constexpr float kUnlockFraction[] = {0.2f, 0.5f, 1.0f};

} // namespace

LoveBookLayer* LoveBookLayer::create()
{
    return engine::initAutoreleased(new LoveBookLayer());
}

// The counter itself runs on without being reduced; only the remainder counts, so the result stays
// within 1 to 3 for any counter value.
unsigned LoveBookLayer::getPage() const
{
    return m_pageIndex % kPageCount + 1;
}

void LoveBookLayer::onEnter()
{
    ModalLayer::onEnter();

    AddDimmer();
    engine::Node* book = AddCardContainer();
    const engine::Vec2 center = VisibleRect::center();
    // Screen points as offsets from the container's origin (it is not scaled yet).
    auto local = [&center](const engine::Vec2& screenPoint) { return screenPoint - center; };

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("LoveBook_Bg.png");
    background->setPosition(
        local(center + engine::Vec2(0.0f, (VisibleRect::top().y - VisibleRect::bottom().y) * 0.05f)));
    book->addChild(background, 0);
    // The unscaled size is the unit for the offsets below and for the final scale, so the layout
    // keeps its proportions on any screen.
    const engine::Size bookSize = background->getContentSize();

    AddReturnButton([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { touchReturnButtonCB(s, t); });

    engine::ui::Button* next =
        MakeButton("Btn_LoveBook_Next.png", "",
                   [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { onNextBtnPressed(s, t); });
    next->setPosition(local(center + engine::Vec2(bookSize.width * 0.23f, -(bookSize.height * 0.55f))));
    next->setScale(1.2f);
    book->addChild(next, 1);

    engine::ui::Button* previous =
        MakeButton("Btn_LoveBook_Pre.png", "",
                   [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { onPreBtnPressed(s, t); });
    previous->setPosition(local(center - engine::Vec2(bookSize.width * 0.23f, bookSize.height * 0.55f)));
    previous->setScale(1.1f);
    book->addChild(previous, 1);

    m_pageLabel = engine::LabelAtlas::create("1", "scoreNumber.png", 100, 200, '0');
    m_pageLabel->setScale(0.4f);
    // The midpoint of the two page buttons, so both must be placed first. Their x offsets are
    // +0.23 and -0.23 of the book's width, which puts the number on the centre line.
    m_pageLabel->setPosition((previous->getPosition() + next->getPosition()) * 0.5f);
    book->addChild(m_pageLabel, 0);

    m_picture = engine::Sprite::createWithSpriteFrameName(kPlaceholder);
    m_picture->setPosition(background->getPosition());
    m_picture->setScale(1.2f);
    book->addChild(m_picture, 0);

    // Needs the page label and the picture to exist, but not the tabs, which are created further
    // down.
    UpdateBookPic();
    SwallowTouches();

    const engine::Vec2 bp = background->getPosition();
    m_corvaneButton =
        MakeButton("Btn_LoveStatus_Corvane.png", "",
                   [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { onCorvaneChoosed(s, t); });
    m_corvaneButton->setPosition(bp + engine::Vec2(bookSize.width * 0.1f, bookSize.height * 0.46f));
    book->addChild(m_corvaneButton, 1);
    m_halveryButton =
        MakeButton("Btn_LoveStatus_Halvery.png", "",
                   [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { onHalveryChoosed(s, t); });
    m_halveryButton->setPosition(bp + engine::Vec2(bookSize.width * 0.25f, bookSize.height * 0.47f));
    book->addChild(m_halveryButton, 1);
    m_rennickButton =
        MakeButton("Btn_LoveStatus_Rennick.png", "",
                   [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { onRennickChoosed(s, t); });
    m_rennickButton->setPosition(bp + engine::Vec2(bookSize.width * 0.4f, bookSize.height * 0.46f));
    book->addChild(m_rennickButton, 1);

    // The tint must reach the tab's pictures.
    for (engine::ui::Button* tab : {m_corvaneButton, m_halveryButton, m_rennickButton}) {
        tab->setCascadeColorEnabled(true);
    }
    // Matches the initial m_chosenCharacter of 0; from here on ChooseCharacter keeps the colours
    // and the index in step.
    m_corvaneButton->setColor(kChosenTab);
    m_halveryButton->setColor(kOtherTab);
    m_rennickButton->setColor(kOtherTab);

    m_bookMark = engine::Sprite::createWithSpriteFrameName("LoveBook_BookMark.png");
    // Anchored at its top edge, so the bookmark hangs down from the point set below.
    m_bookMark->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    m_bookMark->setPosition(m_corvaneButton->getPosition() -
                            engine::Vec2(0.0f, m_corvaneButton->getContentSize().height * kBookMarkDrop));
    book->addChild(m_bookMark, 0);

    // Makes the background 90 % of the visible width: 640 points of screen and a book 800 wide
    // give 576 / 800 = 0.72. It comes last because the positions above are offsets in the unscaled
    // container. The dimmer and the return button are children of the layer, so they keep their
    // size.
    book->setScale((VisibleRect::right().x - VisibleRect::left().x) * 0.9f / bookSize.width);
}

// Compares the chosen interest's points, as a share of 1000, with the page's threshold. With 500
// points, page 2 opens (0.5 >= 0.5) and page 3 shows the placeholder (0.5 < 1.0); with 499, page 2
// is still locked.
void LoveBookLayer::UpdateBookPic()
{
    const unsigned page = getPage();
    m_pageLabel->setString(std::to_string(page));

    const LoveInterestBook& entry = kBooks[m_chosenCharacter];
    const float value = static_cast<float>((MainCharacter::Singleton()->*entry.status)()) / 1000.0f;
    // getPage starts at 1, so page - 1 stays within the three thresholds.
    if (value >= kUnlockFraction[page - 1]) {
        char name[64];
        // The cast matches the %d in the formats; the longest name, with its one-digit page, is
        // far shorter than the buffer.
        std::snprintf(name, sizeof name, entry.pictureFormat, static_cast<int>(page));
        m_picture->setTexture(name);
    } else {
        m_picture->setTexture(kPlaceholder);
    }
}

void LoveBookLayer::onNextBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayEffect(kPageSound);
    ++m_pageIndex;
    UpdateBookPic();
}

void LoveBookLayer::onPreBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayEffect(kPageSound);
    // Keeps the cycle going where the counter would wrap (0 and 2^32 - 1 both show page 1).
    if (m_pageIndex == 0) {
        // From 0 the counter goes to 3 and then to 2, so page 1 is followed by page 3, just as on
        // the step from 9999 to 9998.
        m_pageIndex = kPageCount;
    }
    --m_pageIndex;
    UpdateBookPic();
}

void LoveBookLayer::onCorvaneChoosed(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (IsTouchEnded(type)) {
        ChooseCharacter(0);
    }
}

void LoveBookLayer::onHalveryChoosed(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (IsTouchEnded(type)) {
        ChooseCharacter(1);
    }
}

void LoveBookLayer::onRennickChoosed(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (IsTouchEnded(type)) {
        ChooseCharacter(2);
    }
}

// The index must be 0, 1 or 2, since it selects from tabs and kBooks without a check. Choosing the
// tab that is already open also returns to page 1.
void LoveBookLayer::ChooseCharacter(int character)
{
    PlayClickSound();
    engine::ui::Button* tabs[] = {m_corvaneButton, m_halveryButton, m_rennickButton};
    for (int i = 0; i < 3; ++i) {
        tabs[i]->setColor(i == character ? kChosenTab : kOtherTab);
    }
    // The page and the character must both be set before UpdateBookPic, which reads them.
    m_pageIndex = kFirstPageIndex;
    m_chosenCharacter = character;
    UpdateBookPic();
    engine::ui::Button* chosen = tabs[character];
    m_bookMark->setPosition(chosen->getPosition() -
                            engine::Vec2(0.0f, chosen->getContentSize().height * kBookMarkDrop));
}

void LoveBookLayer::touchReturnButtonCB(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (!IsTouchEnded(type)) {
        return;
    }
    PlayClickSound();
    // Stays null unless setEndPage was called. The layer holds a plain pointer, so the end page
    // must outlive the book.
    if (m_endPage) {
        m_endPage->Uncover();
    }
    removeFromParent();
}

} // namespace Bramblewick
