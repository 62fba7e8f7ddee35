/*
 * Looks up dictionary entries by key and reads them as numbers or text. Both typed getters go
 * through find and return the fallback when the key is missing or its value does not convert, so
 * callers get no error to handle.
 */
#include "engine/core/PlistValue.h"

#include <cstdlib>

namespace engine {

PlistValue::PlistValue() = default;

const PlistValue* PlistValue::find(const std::string& key) const
{
    // Any other type has no keys, so lookups on it end in the fallback.
    if (type != Type::Dict) {
        return nullptr;
    }
    // A key given twice: the later one wins, as when a dictionary is filled in file order.
    for (auto it = dict.rbegin(); it != dict.rend(); ++it) {
        if (it->first == key) {
            return &it->second;
        }
    }
    return nullptr;
}

double PlistValue::numberAt(const std::string& key, double fallback) const
{
    const PlistValue* value = find(key);
    if (value == nullptr) {
        return fallback;
    }
    switch (value->type) {
    case Type::Real:
    case Type::Integer:
        return value->number;
    case Type::Boolean:
        return value->boolean ? 1.0 : 0.0;
    case Type::String: {
        const char* begin = value->string.c_str();
        char* end = nullptr;
        const double parsed = std::strtod(begin, &end);
        // A leading number is enough here, unlike in PlistReader: "12px" gives 12, "px" gives the
        // fallback.
        return end != begin ? parsed : fallback;
    }
    default:
        return fallback;
    }
}

std::string PlistValue::stringAt(const std::string& key, const std::string& fallback) const
{
    const PlistValue* value = find(key);
    // Numbers are not turned into text: an Integer entry gives the fallback.
    return value != nullptr && value->type == Type::String ? value->string : fallback;
}

} // namespace engine
