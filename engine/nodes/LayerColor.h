#pragma once

#include "engine/nodes/Layer.h"

namespace engine {

/// A layer filled with one colour; its opacity is the colour's alpha. Full screen by
/// default. Its opacity does not cascade to its children (a dimmer must not dim what
/// it holds).
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    /// Colour with the opacity as alpha.
    Color4B getColor4B() const;
    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

protected:
    LayerColor();
};

} // namespace engine
