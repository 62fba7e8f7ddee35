#pragma once

#include "engine/ActionInterval.h"
#include "engine/Vector.h"

#include <vector>

namespace engine {

/// Runs actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    /// The list ends with nullptr.
    static Spawn* create(FiniteTimeAction* action1, ...);
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

protected:
    bool initWithActions(const Vector<FiniteTimeAction*>& actions);

    Vector<FiniteTimeAction*> m_actions;
    std::vector<char> m_started;
    std::vector<char> m_finished;
};

} // namespace engine
