#pragma once

#include <string>
#include <vector>

namespace engine {

/// One animation of an armature: a sequence of sprite-frame names shown for a fixed time each.
struct ArmatureMovementData {
    std::string name;
    float frameDuration{0.1f}; ///< seconds per frame
    bool loop{true};
    std::vector<std::string> frames; ///< sprite-frame names in the sheet registered with the description
};

/// An armature description (".ExportJson"): its name, content size and animations.
struct ArmatureData {
    std::string name;
    float width{0.0f};
    float height{0.0f};
    std::vector<ArmatureMovementData> movements;

    /// Reads a description from JSON text; false with a reason when it does not fit the format.
    static bool parse(const std::string& text, ArmatureData& out, std::string& error);
    /// Index of the animation of this name, or -1.
    int indexOfMovement(const std::string& movementName) const;
};

} // namespace engine
