// A PNG's image data compressed again, harder than zlib's highest level can.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

/// The same PNG with its IDAT chunks replaced by one, the same rows deflated by libdeflate at its highest level
/// (a twelfth or so smaller than zlib's 9 on the generated pictures). Every other chunk is kept as it is.
std::vector<uint8_t> deflateImageDataHarder(const std::vector<uint8_t>& png);

} // namespace assetgen
