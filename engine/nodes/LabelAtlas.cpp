/*
 * Lays out one line of text from a grid of glyph cells, giving each character a source rectangle
 * in the sheet and a position in the label. Label sizes and positions are in points and sheet
 * rectangles in pixels, linked by the texture's content scale. Text is taken byte by byte, so a
 * multi-byte UTF-8 character counts as several glyphs.
 */
#include "engine/nodes/LabelAtlas.h"

#include "engine/nodes/Texture2D.h"
#include "engine/nodes/TextureCache.h"

#include <cmath>

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int startCharMap)
{
    auto* label = new LabelAtlas();
    label->autorelease();
    label->init();
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->m_texture = TextureCache::getInstance()->addImage(charMapFile);
    label->m_itemWidth = itemWidth > 0 ? itemWidth : 0;
    label->m_itemHeight = itemHeight > 0 ? itemHeight : 0;
    label->m_startCharMap = startCharMap;
    // Must follow the item sizes, from which setString() works out the content size.
    label->setString(text);
    return label;
}

void LabelAtlas::setString(const std::string& text)
{
    m_text = text;
    updateContentSize();
}

void LabelAtlas::updateContentSize()
{
    setContentSize(
        Size(static_cast<float>(m_text.size()) * static_cast<float>(m_itemWidth), static_cast<float>(m_itemHeight)));
}

bool LabelAtlas::hasGlyph(std::size_t index) const
{
    // These tests also protect the lines below: cellPixels() reads the texture, and an item size
    // of 0 would mean dividing by zero.
    if (m_texture == nullptr || index >= m_text.size() || m_itemWidth == 0 || m_itemHeight == 0) {
        return false;
    }
    // Only whole cells count: a sheet 100 pixels wide with 32-pixel cells has 3 columns.
    const int columns = m_texture->getPixelsWide() / cellPixels(m_itemWidth);
    const int rows = m_texture->getPixelsHigh() / cellPixels(m_itemHeight);
    // Through unsigned char, so bytes from 128 up do not turn negative where char is signed. With
    // a start of 48, '0' is cell 0 and '9' is cell 9.
    const int cell = static_cast<unsigned char>(m_text[index]) - m_startCharMap;
    return cell >= 0 && cell < columns * rows;
}

Rect LabelAtlas::getGlyphRect(std::size_t index) const
{
    if (!hasGlyph(index)) {
        return Rect(0.0f, 0.0f, 0.0f, 0.0f);
    }
    const int width = cellPixels(m_itemWidth), height = cellPixels(m_itemHeight);
    const int columns = m_texture->getPixelsWide() / width;
    const int cell = static_cast<unsigned char>(m_text[index]) - m_startCharMap;
    // The glyph itself is its points at the scale, which at 1.5 may end half way through its cell's last pixel.
    const float scale = m_texture->getContentScale();
    // For 15-point items at scale 1.5 a cell is 23 pixels wide (22.5 rounded up). With 10 columns,
    // cell 12 is in row 1, column 2, so it starts at x = 46 and its glyph is 22.5 wide.
    return Rect(static_cast<float>((cell % columns) * width), static_cast<float>((cell / columns) * height),
                static_cast<float>(m_itemWidth) * scale, static_cast<float>(m_itemHeight) * scale);
}

int LabelAtlas::cellPixels(int points) const
{
    return static_cast<int>(std::ceil(static_cast<float>(points) * m_texture->getContentScale()));
}

Vec2 LabelAtlas::getGlyphPosition(std::size_t index) const
{
    return Vec2(static_cast<float>(index) * static_cast<float>(m_itemWidth), 0.0f);
}

} // namespace engine
