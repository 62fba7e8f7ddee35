#pragma once

#include "engine/nodes/Node.h"

#include <functional>

namespace engine {

/// A full-screen node positioned by its bottom-left corner; the usual base of overlays.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    void onExit() override;

    /// Runs once, when the layer next leaves the running scene (removed, or its scene goes): an owner that keeps
    /// a pointer to this child clears it here, so it never points at a layer that is gone.
    void setLeaveCallback(std::function<void()> callback) { m_leaveCallback = std::move(callback); }

protected:
    Layer();

private:
    std::function<void()> m_leaveCallback;
};

} // namespace engine
