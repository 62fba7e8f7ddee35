#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

/// The one pool of pending releases; the director drains it at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    /// Releases every queued object once. Objects autoreleased meanwhile wait for the next drain.
    void clear();
    bool contains(Ref* object) const;
    size_t size() const { return m_objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> m_objects;
    /// The list being drained; both lists keep their room from frame to frame.
    std::vector<Ref*> m_releasing;
    bool m_draining = false;
};

} // namespace engine
