#pragma once

#include "engine/core/PlistValue.h"

#include <string>
#include <vector>

namespace engine {

/// Reads Apple property-list XML (the sprite-sheet and particle files) with tinyxml2.
class PlistReader {
public:
    /// Parses the file at a full path into its top-level value; false with a reason on failure.
    static bool readFile(const std::string& fullPath, PlistValue& out, std::string& error);
    /// Parses property-list text held in memory.
    static bool readText(const std::string& text, PlistValue& out, std::string& error);

    /// The numbers of a brace string such as "{{1,2},{3,4}}" or "{3,4}", in order; false when malformed.
    static bool parseNumbers(const std::string& text, std::vector<float>& numbers);
};

} // namespace engine
