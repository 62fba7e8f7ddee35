/*
 * Traces a sprite on screen back to its entry in the asset catalogue. PictureName tries the
 * texture's file name first and then searches the sheet frames; both ways rest on the catalogue,
 * which is loaded once at first use.
 */
#include "CataloguePictures.h"

#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"

#include <filesystem>
#include <map>

namespace testsupport {

const assetgen::Catalogue& GameCatalogue()
{
    static const assetgen::Catalogue catalogue =
        assetgen::loadCatalogue(std::string(PONDLIGHT_SOURCE_DIR) + "/assets/catalogue.json");
    return catalogue;
}

const assetgen::Entry* CatalogueEntryNamed(const std::string& name)
{
    // The pointers stay valid because the catalogue is a static that is never changed. If two
    // entries share a name, the later one wins.
    static const std::map<std::string, const assetgen::Entry*> byName = [] {
        std::map<std::string, const assetgen::Entry*> entries;
        for (const assetgen::Entry& entry : GameCatalogue().entries)
            entries[entry.name] = &entry;
        return entries;
    }();
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::string PictureName(const engine::Sprite& sprite)
{
    engine::Texture2D* texture = sprite.getTexture();
    const std::string file = std::filesystem::path(texture->getPath()).filename().string();
    if (CatalogueEntryNamed(file) && CatalogueEntryNamed(file)->kind != assetgen::Kind::SheetFrame)
        return file;
    const engine::Rect& rect = sprite.getTextureRect();
    for (const assetgen::Entry& entry : GameCatalogue().entries) {
        if (entry.sheet.empty())
            continue;
        // Frames of one sheet share a texture, so the rectangle's top-left corner tells them
        // apart. A frame not in the cache is skipped, and with no match the file name is returned.
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(entry.name);
        if (frame && frame->getTexture() == texture && frame->getRect().origin.x == rect.origin.x &&
            frame->getRect().origin.y == rect.origin.y)
            return entry.name;
    }
    return file;
}

} // namespace testsupport
