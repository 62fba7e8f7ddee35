#pragma once

#include "engine/Action.h"
#include "engine/Vector.h"

#include <cstdarg>

namespace engine {

/// The actions of a `create(a, b, ..., nullptr)` list: `first`, then the rest up to the null one. The caller
/// owns `rest` (va_start before, va_end after).
Vector<FiniteTimeAction*> collectActions(FiniteTimeAction* first, va_list rest);

/// A clone of every action, in order.
Vector<FiniteTimeAction*> cloneActions(const Vector<FiniteTimeAction*>& actions);

} // namespace engine
