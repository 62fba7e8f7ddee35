#pragma once

#include <string>

namespace platform::web {

/// A stored profile the game's load would refuse (not well-formed XML, or no MainCharacter element) is moved
/// aside before the launch, byte for byte, under "mainCharacter.xml.damaged-YYYYMMDD-HHMMSS" in the same
/// folder: the game then sees a first launch and saves a fresh profile from then on, and the old bytes stay in the
/// store for whoever wants them back. Returns the name it was kept under, or empty when there was nothing to do.
std::string SetDamagedProfileAside(const std::string& folder);

} // namespace platform::web
