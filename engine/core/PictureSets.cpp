/*
 * Chooses a picture set for a screen's density and makes FileUtils look there first.
 */
#include "engine/core/PictureSets.h"

#include "engine/core/FileUtils.h"

#include <initializer_list>

namespace engine {

namespace {
constexpr float kLargestEnlargement = 1.25f;
}

PictureSet PictureSetFor(float pixelsPerPoint)
{
    // Least dense first, since the first fit wins: 1.5 exceeds the plain limit of 1.25 but not the
    // middle one of 1.875.
    for (const PictureSet& set : {kPlainPictures, kMiddlePictures}) {
        if (pixelsPerPoint <= set.scale * kLargestEnlargement)
            return set;
    }
    return kDensePictures;
}

void UsePictureSet(const PictureSet& set)
{
    FileUtils::getInstance()->setDensityFolder(set.folder, set.scale);
}

} // namespace engine
