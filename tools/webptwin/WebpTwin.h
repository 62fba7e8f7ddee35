// The browser site's WebP copy of a picture: lossless, every pixel kept exactly, clear ones' colours too.
#pragma once

#include "engine/nodes/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace webptwin {

/// libwebp's lossless effort, 0 (quickest) to 9 (smallest): the site and the tests use this one setting. Over
/// the generated pictures 7 takes 4 s at four jobs and 9 takes 55 s for 1.5 % fewer bytes; 6 is 18 % bigger.
constexpr int Effort = 7;

/// The decoded picture as a lossless WebP file; empty (and the reason in `error`) when libwebp refuses it.
std::vector<std::uint8_t> encode(const engine::Image& picture, std::string& error);

/// Decodes `source` with the engine and writes its WebP copy to `target`; false and the reason otherwise.
bool convertFile(const std::string& source, const std::string& target, std::string& error);

} // namespace webptwin
