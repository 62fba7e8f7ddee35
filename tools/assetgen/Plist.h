// Property-list writers for sprite sheets and particle descriptions.
#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace assetgen {

struct SheetFrame {
    std::string name;
    Point position;
    Size size;
};

/// Writes a sprite sheet description (format 2) naming `textureName`.
void writeSheetPlist(const std::string& path, const std::string& textureName, Size texture,
                     const std::vector<SheetFrame>& frames);

/// Writes a particle description: every key of `params` plus textureFileName.
void writeParticlePlist(const std::string& path, const std::vector<ParticleParam>& params, const std::string& texture);

} // namespace assetgen
