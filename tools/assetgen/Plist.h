// Property-list writers for sprite sheets and particle descriptions.
#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace assetgen {

/// A frame of a sheet in the texture's pixels. Its size is its points times the scale: at 1.5 a member of an
/// odd size ends half way through a pixel, so that the engine finds exactly its points again.
struct SheetFrame {
    std::string name;
    Point position;
    double width = 0;
    double height = 0;
};

/// Writes a sprite sheet description (format 2) naming `textureName`.
void writeSheetPlist(const std::string& path, const std::string& textureName, Size texture,
                     const std::vector<SheetFrame>& frames);

/// Writes a particle description: every key of `params` plus textureFileName.
void writeParticlePlist(const std::string& path, const std::vector<ParticleParam>& params, const std::string& texture);

} // namespace assetgen
