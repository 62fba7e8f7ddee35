#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Sprite;

namespace ui {

/// A push button: a normal picture, and optionally a pressed and a disabled one, each from a picture file
/// or a sheet frame. Content size is the normal picture's size. The pictures are child sprites centred in
/// the content; only the one for the current state is visible (the normal one stands in for a missing
/// pressed or disabled picture). Drawing: nothing of its own; the visible picture sprite is an ordinary
/// child.
class Button : public Widget {
public:
    enum class Picture { NORMAL, PRESSED, DISABLED };

    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                          const std::string& disableImage = "", TextureResType texType = TextureResType::LOCAL);

    void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                      TextureResType texType = TextureResType::LOCAL);
    /// Replaces a picture; an empty name clears it (the normal picture then stands in).
    void loadTextureNormal(const std::string& normal, TextureResType texType = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& selected, TextureResType texType = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& disabled, TextureResType texType = TextureResType::LOCAL);

    /// Whether the pictures grow by the zoom scale while pressed.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return m_pressedActionEnabled; }
    /// How much larger the pictures get while pressed (0.1 = 10 %).
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }

    /// Which picture is on screen now (a missing pressed or disabled picture shows as NORMAL).
    Picture getShownPicture() const;
    /// The sprite showing each picture (empty sprites when not loaded).
    Sprite* getRendererNormal() const { return m_normal; }
    Sprite* getRendererClicked() const { return m_pressed; }
    Sprite* getRendererDisabled() const { return m_disabled; }
    const std::string& getNormalFile() const { return m_normalFile; }

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    Button() = default;
    bool initRenderers();
    static bool loadInto(Sprite* sprite, const std::string& name, TextureResType texType);
    void layoutRenderers();
    void showOnly(Sprite* sprite);

    Sprite* m_normal{nullptr};   // child
    Sprite* m_pressed{nullptr};  // child
    Sprite* m_disabled{nullptr}; // child
    bool m_hasPressed{false};
    bool m_hasDisabled{false};
    bool m_pressedActionEnabled{false};
    float m_zoomScale{0.1f};
    std::string m_normalFile;
};

} // namespace ui
} // namespace engine
