#pragma once

#include "engine/core/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Texture2D.h"

#include <string>

namespace engine {

/// A text drawn from a glyph sheet: a picture of fixed-size cells, left to right then top to bottom, holding
/// consecutive characters from `startCharMap` on. The item sizes are in points (a denser sheet's cells have its
/// content scale times as many pixels). Content size = text length x item width, item height,
/// whether or not the sheet could be loaded. Anchor (0.5, 0.5), so a label sits centred on its position.
///
/// Drawing: for each glyph with hasGlyph(i), its cell getGlyphRect(i) of the texture goes to the
/// item-sized box whose bottom-left corner is getGlyphPosition(i) in the label's space.
class LabelAtlas : public Node {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startCharMap);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    Texture2D* getTexture() const { return m_texture; }
    int getItemWidth() const { return m_itemWidth; }
    int getItemHeight() const { return m_itemHeight; }
    int getStartCharMap() const { return m_startCharMap; }

    /// Number of glyphs (one per character of the text).
    std::size_t getGlyphCount() const { return m_text.size(); }
    /// Whether the i-th character has a cell in the sheet (characters without one are drawn as blanks).
    bool hasGlyph(std::size_t index) const;
    /// The cell of the i-th character in the sheet, in pixels, origin top left (zero size without a cell).
    Rect getGlyphRect(std::size_t index) const;
    /// Where the i-th glyph's bottom-left corner lies in the label's own space.
    Vec2 getGlyphPosition(std::size_t index) const;

private:
    LabelAtlas() = default;
    void updateContentSize();
    /// Pixels of a cell of the sheet for `points` points: rounded up, so that every cell starts on a whole pixel.
    int cellPixels(int points) const;

    RefPtr<Texture2D> m_texture;
    std::string m_text;
    int m_itemWidth{0};
    int m_itemHeight{0};
    int m_startCharMap{0};
};

} // namespace engine
