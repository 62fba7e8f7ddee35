/*
 * Sorts SDL events by type and hands mouse, finger, key and window changes to a single
 * DeviceInput, which holds the input state. Handle() is the way in, and its false means a request
 * to close; events it has no use for are dropped with true. Finger places depend on the fit last
 * given through SetFit(), so that must keep up with the window's size.
 */
#include "input/InputRouter.h"

namespace platform::desktop {

InputRouter::InputRouter(GameSession& session, InterstitialCard& card) : m_input(session, card)
{}

bool InputRouter::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            return false;
        HandleWindowEvent(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouseButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        // Touch screens also report themselves as a mouse; their fingers arrive on their own.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            m_input.MouseMove(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    default:
        break;
    }
    return true;
}

void InputRouter::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    // One action can bring several of these, as minimising usually takes the focus too, so
    // EnterBackground() may be called again while already in the background.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        m_input.EnterBackground();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        m_input.EnterForeground();
        break;
    default:
        break;
    }
}

void InputRouter::HandleMouseButton(const SDL_MouseButtonEvent& event)
{
    // A tap also arrives as a finger event, so letting its mouse twin through would count it
    // twice.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT)
        return;
    const float x = static_cast<float>(event.x), y = static_cast<float>(event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        m_input.MouseDown(x, y);
    else
        m_input.MouseUp(x, y);
}

void InputRouter::HandleFinger(const SDL_TouchFingerEvent& event)
{
    // Finger places are fractions of the window.
    const ScreenFit& fit = m_input.Fit();
    // The scaled screen plus an equal margin on both sides gives the window's width back: 640
    // pixels at scale 0.5 with offset 40 make 400, so a finger at 0.25 lands on 100.
    const float x = event.x * (fit.screenWidth * fit.scale + 2.0f * fit.offsetX);
    const float y = event.y * (fit.screenHeight * fit.scale + 2.0f * fit.offsetY);
    const auto finger = static_cast<std::int64_t>(event.fingerId);
    if (event.type == SDL_FINGERDOWN)
        m_input.FingerDown(finger, x, y);
    else if (event.type == SDL_FINGERMOTION)
        m_input.FingerMove(finger, x, y);
    else
        m_input.FingerUp(finger, x, y);
}

void InputRouter::HandleKey(const SDL_KeyboardEvent& event)
{
    // A held key repeats its key-down; only the first press and the release go on.
    if (event.repeat)
        return;
    DeviceInput::Key key = DeviceInput::Key::Other;
    switch (event.keysym.sym) {
    case SDLK_LEFT:
    case SDLK_a:
        key = DeviceInput::Key::Left;
        break;
    case SDLK_RIGHT:
    case SDLK_d:
        key = DeviceInput::Key::Right;
        break;
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        key = DeviceInput::Key::Back;
        break;
    default:
        break;
    }
    m_input.KeyChanged(key, event.type == SDL_KEYDOWN);
}

} // namespace platform::desktop
