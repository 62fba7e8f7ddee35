/*
 * Turns the JSON text of an armature description into an ArmatureData and finds animations in it
 * by name. parse checks the top level, then hands each list entry to readMovement, which checks
 * and fills one animation. The first entry that fails ends the whole parse, and its reason travels
 * up through the shared error string. The order of the list is kept, so positions in it are the
 * indices that ArmatureAnimation plays by.
 */
#include "engine/effects/ArmatureData.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

namespace {

// Optional keys that are absent leave the defaults of ArmatureMovementData in place: 0.1 seconds
// per frame, looping on. On false the movement may be half filled; parse drops it.
bool readMovement(const nlohmann::json& item, ArmatureMovementData& movement, std::string& error)
{
    if (!item.is_object()) {
        error = "an animation is not an object";
        return false;
    }
    if (!item.contains("name") || !item["name"].is_string()) {
        error = "an animation has no name";
        return false;
    }
    movement.name = item["name"].get<std::string>();
    if (item.contains("frameDuration")) {
        if (!item["frameDuration"].is_number()) {
            error = "animation \"" + movement.name + "\": frameDuration is not a number";
            return false;
        }
        movement.frameDuration = item["frameDuration"].get<float>();
    }
    // A zero or negative frame time would make a frame last for no time at all.
    if (!std::isfinite(movement.frameDuration) || movement.frameDuration <= 0.0f) {
        error = "animation \"" + movement.name + "\": frameDuration must be above 0";
        return false;
    }
    if (item.contains("loop")) {
        if (!item["loop"].is_boolean()) {
            error = "animation \"" + movement.name + "\": loop is not true or false";
            return false;
        }
        movement.loop = item["loop"].get<bool>();
    }
    if (!item.contains("frames") || !item["frames"].is_array()) {
        error = "animation \"" + movement.name + "\" has no frames list";
        return false;
    }
    // An empty list passes. ArmatureAnimation::update handles a frame count of 0 separately.
    for (const auto& frame : item["frames"]) {
        if (!frame.is_string()) {
            error = "animation \"" + movement.name + "\": a frame name is not a string";
            return false;
        }
        movement.frames.push_back(frame.get<std::string>());
    }
    return true;
}

} // namespace

bool ArmatureData::parse(const std::string& text, ArmatureData& out, std::string& error)
{
    // Cleared first and assigned again only at the very end, so a failed parse leaves an empty
    // description, never a partial one.
    out = ArmatureData{};
    // The false turns exceptions off: malformed text gives a discarded value, tested next.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "the top level is not an object";
        return false;
    }
    if (!root.contains("armature") || !root["armature"].is_string() || root["armature"].get<std::string>().empty()) {
        error = "no armature name";
        return false;
    }
    ArmatureData data;
    data.name = root["armature"].get<std::string>();
    // A missing size is accepted and becomes 0 below; a present one must be a number of at least
    // 0, so -5 or "12" in quotes fails.
    for (const char* key : {"width", "height"}) {
        if (root.contains(key)) {
            if (!root[key].is_number() || root[key].get<float>() < 0.0f) {
                error = std::string(key) + " is not a size";
                return false;
            }
        }
    }
    data.width = root.value("width", 0.0f);
    data.height = root.value("height", 0.0f);
    if (root.contains("animations")) {
        if (!root["animations"].is_array()) {
            error = "animations is not a list";
            return false;
        }
        for (const auto& item : root["animations"]) {
            ArmatureMovementData movement;
            if (!readMovement(item, movement, error)) {
                return false;
            }
            data.movements.push_back(std::move(movement));
        }
    }
    out = std::move(data);
    return true;
}

int ArmatureData::indexOfMovement(const std::string& movementName) const
{
    // parse lets duplicate names through and the first match wins: with "run" at 0 and 2 this
    // gives 0, and the other is reachable only by index.
    for (std::size_t i = 0; i < movements.size(); ++i) {
        if (movements[i].name == movementName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
