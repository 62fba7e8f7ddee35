#pragma once

namespace Bramblewick {

/// The body of a node's `create()`: takes a node just made with `new`, runs its init and hands it to the
/// autorelease pool; a node whose init fails is deleted and null returned.
template <class T>
T* InitAutoreleased(T* node)
{
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

} // namespace Bramblewick
