/*
 * Builds action lists from variadic arguments or by cloning another list.
 */
#include "engine/ActionList.h"

namespace engine {

Vector<FiniteTimeAction*> collectActions(FiniteTimeAction* first, va_list rest)
{
    Vector<FiniteTimeAction*> actions;
    // The arguments must end in a null pointer, as va_arg cannot tell where they stop.
    for (FiniteTimeAction* action = first; action != nullptr; action = va_arg(rest, FiniteTimeAction*))
        actions.pushBack(action);
    return actions;
}

Vector<FiniteTimeAction*> cloneActions(const Vector<FiniteTimeAction*>& actions)
{
    Vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions)
        copies.pushBack(action->clone());
    return copies;
}

} // namespace engine
