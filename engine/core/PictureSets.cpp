#include "engine/core/PictureSets.h"

#include "engine/core/FileUtils.h"

namespace engine {

namespace {
constexpr float kLargestEnlargement = 1.25f;
}

PictureSet PictureSetFor(float pixelsPerPoint)
{
    return pixelsPerPoint > kLargestEnlargement ? kDensePictures : kPlainPictures;
}

void UsePictureSet(const PictureSet& set)
{
    FileUtils::getInstance()->setDensityFolder(set.folder, set.scale);
}

} // namespace engine
