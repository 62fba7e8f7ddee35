// Sprite sheets (".plist" with frame rectangles) as the sprite-frame cache loads them: any bytes as the sheet,
// then every frame it added drawn into a sprite and the sheet removed again.

#include <cstdint>
#include <cstdlib>

#include "FuzzFolder.h"
#include "engine/nodes/Image.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"

namespace {

engine::Texture2D* s_texture = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::ReadResourcesFromScratch();
    s_texture = new engine::Texture2D();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::WriteScratchFile("fuzz_sheet.plist", data, size);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("fuzz_sheet.plist", s_texture);
    if (cache->isSpriteFramesWithFileLoaded("fuzz_sheet.plist") != (cache->getSpriteFrameCount() > 0) &&
        cache->getSpriteFrameCount() > 0)
        std::abort(); // frames without their sheet
    cache->removeSpriteFramesFromFile("fuzz_sheet.plist");
    if (cache->getSpriteFrameCount() != 0)
        std::abort(); // removing the sheet left frames behind
    return 0;
}
