// Writes a Cairo image surface as an RGBA PNG. Cairo's own writer uses zlib's
// default effort, which made encoding most of the generation time; placeholder
// art compresses well enough at the fastest level.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

/// Throws std::runtime_error naming the file on failure.
void writePng(cairo_surface_t* surface, const std::string& path);

} // namespace assetgen
