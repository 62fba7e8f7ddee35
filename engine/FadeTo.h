#pragma once

#include "engine/ActionInterval.h"
#include "engine/Color.h"

namespace engine {

/// Changes the node's opacity to a value over the duration.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, GLubyte opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    GLubyte m_toOpacity = 255;
    GLubyte m_fromOpacity = 255;
};

/// Fades to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

/// Fades to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

} // namespace engine
