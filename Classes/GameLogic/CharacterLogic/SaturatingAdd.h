#pragma once

#include <limits>
#include <type_traits>

namespace Bramblewick {

/// `value + amount`, held at the type's limit instead of overflowing: a profile counter already at its largest
/// value (a hand-edited file, a very long career) stays there instead of wrapping to a negative or tiny number.
template <typename T>
T SaturatingAdd(T value, T amount)
{
    static_assert(std::is_integral_v<T>);
    T sum;
    if (!__builtin_add_overflow(value, amount, &sum))
        return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace Bramblewick
