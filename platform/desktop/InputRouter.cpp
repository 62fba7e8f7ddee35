/*
 * Translates SDL events into engine touches, back-key presses and background changes. Handle sorts
 * events by type; the mouse, finger and key handlers first drop what the background state or the
 * ad card claims, then convert window places through m_fit and call the engine view. A touch is
 * ended or moved only if its beginning was recorded here, in m_mouseDown, m_fingers or the holder
 * counts. LiftAll clears those records, so releases that arrive afterwards have no effect.
 */
#include "InputRouter.h"

#include "GameSession.h"
#include "InterstitialCard.h"

#include "engine/Director.h"
#include "engine/EventKeyboard.h"
#include "engine/GLView.h"

#include <algorithm>

namespace {

engine::GLView* View()
{
    return engine::Director::getInstance()->getOpenGLView();
}

} // namespace

InputRouter::InputRouter(GameSession& session, InterstitialCard& card) : m_session(session), m_card(card) {}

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
        HandleMouseMotion(event.motion);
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
    // One user action can raise several of these events; the guard in EnterBackground passes only
    // the first on to the session.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        EnterBackground();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        EnterForeground();
        break;
    default:
        break;
    }
}

// True means the card is up and the caller must drop the event, whether or not this event also
// closes the card.
bool InputRouter::CardTakes(bool closing)
{
    if (!m_card.IsShowing())
        return false;
    if (closing)
        m_card.Close();
    return true;
}

void InputRouter::HandleMouseButton(const SDL_MouseButtonEvent& event)
{
    // Touch screens also report themselves as a mouse; their fingers arrive on their own.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT || m_inBackground)
        return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The card swallows the press and closes on the release.
    if (CardTakes(!down))
        return;
    const engine::Vec2 point = m_fit.ToScreen(static_cast<float>(event.x), static_cast<float>(event.y));
    if (down) {
        // A press outside the device screen starts no touch. Once a touch has begun, its moves and
        // its release are delivered wherever they happen, so it can't stay down in the engine.
        if (!m_fit.IsOnScreen(point))
            return;
        m_mouseDown = true;
        View()->handleTouchBegan(kMouseFinger, point);
    } else if (m_mouseDown) {
        m_mouseDown = false;
        View()->handleTouchEnded(kMouseFinger, point);
    }
}

void InputRouter::HandleMouseMotion(const SDL_MouseMotionEvent& event)
{
    // No background test is needed here, because entering the background clears m_mouseDown.
    if (event.which == SDL_TOUCH_MOUSEID || !m_mouseDown)
        return;
    View()->handleTouchMoved(kMouseFinger,
                             m_fit.ToScreen(static_cast<float>(event.x), static_cast<float>(event.y)));
}

void InputRouter::HandleFinger(const SDL_TouchFingerEvent& event)
{
    if (m_inBackground)
        return;
    if (CardTakes(event.type == SDL_FINGERUP))
        return;
    // Finger places are fractions of the window.
    const float windowWidth = m_fit.screenWidth * m_fit.scale + 2.0f * m_fit.offsetX;
    // The window size is rebuilt from the fit: a screen 720 wide at scale 0.5 with borders of 20
    // gives 360 + 40 = 400, so a finger at 0.25 lies at 100.
    const float windowHeight = m_fit.screenHeight * m_fit.scale + 2.0f * m_fit.offsetY;
    const engine::Vec2 point = m_fit.ToScreen(event.x * windowWidth, event.y * windowHeight);
    auto known = m_fingers.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (known != m_fingers.end() || !m_fit.IsOnScreen(point))
            return;
        // Each new touch takes the next number from 100 upwards, which keeps it apart from the
        // fixed ids 0 to 2 of the mouse and the keys.
        const int id = m_nextFinger++;
        m_fingers.emplace(event.fingerId, id);
        View()->handleTouchBegan(id, point);
    } else if (known != m_fingers.end()) {
        if (event.type == SDL_FINGERMOTION) {
            View()->handleTouchMoved(known->second, point);
        } else {
            View()->handleTouchEnded(known->second, point);
            m_fingers.erase(known);
        }
    }
}

void InputRouter::HandleKey(const SDL_KeyboardEvent& event)
{
    // Repeats must be dropped, or a key held down would be counted as several holders and its
    // single release would not lift the finger.
    if (event.repeat || m_inBackground)
        return;
    const bool pressed = event.type == SDL_KEYDOWN;
    // The key that closes the card is the card's, down and up: its release must not reach the game (the back
    // key would ask to quit).
    if (pressed && CardTakes(true)) {
        m_cardKeys.insert(event.keysym.sym);
        return;
    }
    if (!pressed && m_cardKeys.erase(event.keysym.sym) > 0)
        return;
    // Only a release can still meet a showing card here; it is swallowed without closing the card.
    if (CardTakes(false))
        return;
    switch (event.keysym.sym) {
    case SDLK_LEFT:
    case SDLK_a:
        HoldKeyFinger(kLeftKeyFinger, m_leftHolders, pressed);
        break;
    case SDLK_RIGHT:
    case SDLK_d:
        HoldKeyFinger(kRightKeyFinger, m_rightHolders, pressed);
        break;
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        View()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, pressed);
        break;
    default:
        break;
    }
}

void InputRouter::HoldKeyFinger(int finger, int& holders, bool pressed)
{
    // Arrow and letter share one finger: it goes down with the first key and up with the last.
    const float x = static_cast<float>(m_fit.screenWidth) * (finger == kLeftKeyFinger ? 0.25f : 0.75f);
    // On a 720x1280 screen the left finger rests at (180, 640) and the right one at (540, 640).
    const engine::Vec2 point{x, static_cast<float>(m_fit.screenHeight) * 0.5f};
    if (pressed) {
        // With the left arrow and then A pressed, the count goes 1, 2 and the touch begins once;
        // it ends when the count is back at 0. A release at count 0 belongs to a press that was
        // already lifted and is ignored.
        if (holders++ == 0)
            View()->handleTouchBegan(finger, point);
    } else if (holders > 0 && --holders == 0) {
        View()->handleTouchEnded(finger, point);
    }
}

void InputRouter::LiftAll()
{
    if (engine::GLView* view = View())
        view->cancelAllTouches();
    m_mouseDown = false;
    m_leftHolders = m_rightHolders = 0;
    m_fingers.clear();
}

void InputRouter::EnterBackground()
{
    if (m_inBackground)
        return;
    // Touches are cancelled before the session is told, so the game doesn't enter the background
    // with a finger still down.
    LiftAll();
    m_inBackground = true;
    m_session.EnterBackground();
}

void InputRouter::EnterForeground()
{
    // A focus event without an earlier trip to the background, such as a window's first focus,
    // must not reach the session.
    if (!m_inBackground)
        return;
    m_inBackground = false;
    m_session.EnterForeground();
}
