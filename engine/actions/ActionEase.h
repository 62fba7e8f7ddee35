#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

/// Wraps an action and reshapes its progress curve.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    bool initWithAction(ActionInterval* action);
    /// The reshaped progress.
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> m_inner;
};

/// Starts slowly: progress t^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;

protected:
    float ease(float t) const override;
    float m_rate = 2.0f;
};

/// Ends slowly: progress t^(1/rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;

protected:
    float ease(float t) const override;
    float m_rate = 2.0f;
};

} // namespace engine
