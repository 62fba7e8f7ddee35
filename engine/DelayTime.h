#pragma once

#include "engine/ActionInterval.h"

namespace engine {

/// Does nothing for its duration (a pause inside a sequence).
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override;
};

} // namespace engine
