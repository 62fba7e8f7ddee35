#pragma once

// The asset catalogue as the tests that look at the game's screens read it: which catalogue picture a sprite shows.

#include "Catalogue.h"

#include <string>

namespace engine {
class Sprite;
}

namespace testsupport {

/// The project's asset catalogue, read once.
const assetgen::Catalogue& GameCatalogue();

/// The catalogue entry of that name; null when there is none.
const assetgen::Entry* CatalogueEntryNamed(const std::string& name);

/// The catalogue picture a sprite shows: its file, or the sheet frame with the same texture and rectangle.
std::string PictureName(const engine::Sprite& sprite);

} // namespace testsupport
