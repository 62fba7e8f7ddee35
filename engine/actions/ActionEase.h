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

protected:
    bool initWithAction(ActionInterval* action);
    /// The reshaped progress.
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> m_inner;
};

/// Reshapes the progress by a power of `rate`: `EaseIn` starts slowly (t^rate), `EaseOut` ends slowly
/// (t^(1/rate)).
template <bool kStartsSlowly>
class EaseRate : public ActionEase {
public:
    static EaseRate* create(ActionInterval* action, float rate);
    EaseRate* clone() const override { return create(m_inner->clone(), m_rate); }

protected:
    float ease(float t) const override;
    float m_rate = 2.0f;
};

using EaseIn = EaseRate<true>;
using EaseOut = EaseRate<false>;

} // namespace engine
