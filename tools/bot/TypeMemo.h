#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

namespace PondlightBot {

/// A dynamic_cast to `Target` whose answer is remembered per dynamic type: whether an object is a `Target` depends on
/// its type alone, and a scene holds objects of a handful of types, so most looks cost a type comparison instead
/// of a walk through the class hierarchy.
template <class Target>
class TypeMemo {
public:
    template <class Source>
    Target* Cast(Source* object)
    {
        if (!object)
            return nullptr;
        const std::type_info* type = &typeid(*object);
        for (const auto& [known, isTarget] : m_known) {
            if (known == type)
                return isTarget ? static_cast<Target*>(object) : nullptr;
        }
        Target* cast = dynamic_cast<Target*>(object);
        m_known.emplace_back(type, cast != nullptr);
        return cast;
    }

private:
    std::vector<std::pair<const std::type_info*, bool>> m_known;
};

} // namespace PondlightBot
