/*
 * Shows a button as one of three child sprites: normal, pressed or disabled. The load methods fill
 * the sprites and note whether a pressed and a disabled picture exist; layoutRenderers then
 * centres them and applies the current state again. The onPressStateChanged methods pick the
 * visible sprite and its scale, falling back to the normal one where a picture is absent.
 */
#include "engine/ui/Button.h"

#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"

namespace engine::ui {

Button* Button::create()
{
    auto* button = new Button();
    button->autorelease();
    // Creates the three sprites, which the load methods use without a null test, so it must run
    // before any of them.
    button->initRenderers();
    return button;
}

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType texType)
{
    Button* button = create();
    button->loadTextures(normalImage, selectedImage, disableImage, texType);
    return button;
}

bool Button::initRenderers()
{
    init();
    m_normal = Sprite::create();
    m_pressed = Sprite::create();
    m_disabled = Sprite::create();
    addChild(m_normal, -2);
    addChild(m_pressed, -2);
    addChild(m_disabled, -2);
    m_pressed->setVisible(false);
    m_disabled->setVisible(false);
    return true;
}

bool Button::loadInto(Sprite* sprite, const std::string& name, TextureResType texType)
{
    // An empty name clears the sprite and reports false, which makes the pressed and disabled
    // states fall back to the normal picture. The cast settles which overload is meant.
    if (name.empty()) {
        sprite->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
        return false;
    }
    if (texType == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        sprite->setSpriteFrame(frame); // null makes it empty
        return frame != nullptr;
    }
    sprite->setTexture(name);
    return sprite->getTexture() != nullptr;
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType texType)
{
    loadTextureNormal(normal, texType);
    loadTexturePressed(selected, texType);
    loadTextureDisabled(disabled, texType);
}

void Button::loadTextureNormal(const std::string& normal, TextureResType texType)
{
    m_normalFile = normal;
    loadInto(m_normal, normal, texType);
    // The normal picture alone sets the button's size, and it must be set before layoutRenderers,
    // which works out the centre from it. For 120 x 40 the centre is (60, 20).
    setContentSize(m_normal->getContentSize());
    layoutRenderers();
}

void Button::loadTexturePressed(const std::string& selected, TextureResType texType)
{
    m_hasPressed = loadInto(m_pressed, selected, texType);
    // Applies the state again, so a picture loaded while the button is held down shows at once.
    layoutRenderers();
}

void Button::loadTextureDisabled(const std::string& disabled, TextureResType texType)
{
    m_hasDisabled = loadInto(m_disabled, disabled, texType);
    layoutRenderers();
}

void Button::layoutRenderers()
{
    const Size& size = getContentSize();
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    m_normal->setPosition(centre);
    m_pressed->setPosition(centre);
    m_disabled->setPosition(centre);
    // Not being bright wins over being highlighted, so a disabled button never shows as pressed
    // here.
    if (!isBright()) {
        onPressStateChangedToDisabled();
    } else if (isHighlighted()) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Button::setPressedActionEnabled(bool enabled)
{
    m_pressedActionEnabled = enabled;
    // Takes back a zoom in progress; switching the action on changes nothing until the pressed
    // state is next applied.
    if (!enabled) {
        m_normal->setScale(1.0f);
        m_pressed->setScale(1.0f);
    }
}

void Button::showOnly(Sprite* sprite)
{
    // The sprite passed in is one of the three, so exactly one ends up visible.
    m_normal->setVisible(sprite == m_normal);
    m_pressed->setVisible(sprite == m_pressed);
    m_disabled->setVisible(sprite == m_disabled);
}

void Button::onPressStateChangedToNormal()
{
    showOnly(m_normal);
    m_normal->setScale(1.0f);
    m_pressed->setScale(1.0f);
}

void Button::onPressStateChangedToPressed()
{
    Sprite* shown = m_hasPressed ? m_pressed : m_normal;
    showOnly(shown);
    // Scales whichever sprite is shown, so the zoom works without a pressed picture too: a zoom
    // scale of 0.1 gives 1.1.
    shown->setScale(m_pressedActionEnabled ? 1.0f + m_zoomScale : 1.0f);
}

void Button::onPressStateChangedToDisabled()
{
    showOnly(m_hasDisabled ? m_disabled : m_normal);
    m_normal->setScale(1.0f);
    m_pressed->setScale(1.0f);
}

Button::Picture Button::getShownPicture() const
{
    // Goes by what is visible, not by the button's state: a highlighted button without a pressed
    // picture reports NORMAL.
    if (m_disabled->isVisible()) {
        return Picture::DISABLED;
    }
    if (m_pressed->isVisible()) {
        return Picture::PRESSED;
    }
    return Picture::NORMAL;
}

} // namespace engine::ui
