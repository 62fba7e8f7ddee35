#pragma once

#include <cstdint>

#include "Layers/ModalLayer.h"
#include "engine/ui/Button.h"

namespace engine {
class LabelAtlas;
class Sprite;
} // namespace engine

namespace Bramblewick {

class EndPage;

/// The gallery of the three love interests: one page picture at a time, unlocked at 200, 500 and 1000 love
/// points, a tab per interest, page buttons and the page number. Closing uncovers the end page it was opened from.
class LoveBookLayer : public ModalLayer {
public:
    static LoveBookLayer* create();

    void onEnter() override;

    /// Shows the page number and the picture (or the placeholder) of the chosen interest's current page.
    void UpdateBookPic();

    void onNextBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onPreBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onCorvaneChoosed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onHalveryChoosed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onRennickChoosed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchReturnButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    /// The page shown, 1 to 3.
    unsigned getPage() const;
    int getChosenCharacter() const { return m_chosenCharacter; }
    engine::Sprite* getPicture() const { return m_picture; }
    engine::LabelAtlas* getPageLabel() const { return m_pageLabel; }
    engine::Sprite* getBookMark() const { return m_bookMark; }

    /// The end page the book was opened from, uncovered when the book closes.
    void setEndPage(EndPage* endPage) { m_endPage = endPage; }

private:
    LoveBookLayer() = default;

    /// The tab handlers' common work for interest 0, 1 or 2.
    void ChooseCharacter(int character);

    engine::ui::Button* m_corvaneButton = nullptr;
    engine::ui::Button* m_halveryButton = nullptr;
    engine::ui::Button* m_rennickButton = nullptr;
    engine::Sprite* m_bookMark = nullptr;
    int m_chosenCharacter = 0;
    std::uint32_t m_pageIndex = 9999;
    engine::Sprite* m_picture = nullptr;
    engine::LabelAtlas* m_pageLabel = nullptr;
    EndPage* m_endPage = nullptr;
};

} // namespace Bramblewick
