#pragma once

#include "engine/ActionInterval.h"

namespace engine {

/// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;
    Repeat* clone() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner; }

protected:
    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 1;
    unsigned int m_count = 0;
    bool m_innerStarted = false;
};

/// Runs an action again and again until it is stopped.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    ActionInterval* m_inner = nullptr;
};

} // namespace engine
