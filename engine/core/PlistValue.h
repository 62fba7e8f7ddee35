#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One value of an Apple property list: a string, a number, a boolean, a dictionary or an array.
struct PlistValue {
    enum class Type { None, String, Real, Integer, Boolean, Dict, Array };

    // Declared here, defined where the type is complete: clang with libstdc++ refuses the implicit one while
    // the pair of a dictionary entry holds this very type.
    PlistValue();

    Type type{Type::None};
    std::string string;
    double number{0.0};
    bool boolean{false};
    std::vector<std::pair<std::string, PlistValue>> dict; ///< in file order
    std::vector<PlistValue> array;

    bool isDict() const { return type == Type::Dict; }
    bool isNumber() const { return type == Type::Real || type == Type::Integer; }

    /// The entry of a dictionary with this key (the last one if repeated), or null (also for no dictionary).
    const PlistValue* find(const std::string& key) const;
    /// A number entry (a boolean counts as 0/1, a numeric string is read); fallback when absent.
    double numberAt(const std::string& key, double fallback) const;
    /// A string entry; fallback when absent or not a string.
    std::string stringAt(const std::string& key, const std::string& fallback = {}) const;
};

} // namespace engine
