/*
 * Feeds mouse, finger and key events to the engine's view, mostly as touches with ids of their
 * own. Events are dropped in the background, and the ad card gets its say before the game does.
 * Presses that reach the game are recorded in m_mouseDown, m_fingers and the two holder counts,
 * and a move or release without a recorded press is ignored. LiftAll cancels the touches and
 * clears these records together.
 */
#include "DeviceInput.h"

#include "GameSession.h"
#include "InterstitialCard.h"

#include "engine/device/GLView.h"
#include "engine/events/EventKeyboard.h"
#include "engine/time/Director.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

engine::GLView* View()
{
    return engine::Director::getInstance()->getOpenGLView();
}

} // namespace

DeviceInput::DeviceInput(GameSession& session, InterstitialCard& card) : m_session(session), m_card(card)
{}

// True means the event belongs to the card and the caller must stop. Mouse and finger presses pass
// false and releases true, so a tap closes the card as it lifts; a key closes it on the press.
bool DeviceInput::CardTakes(bool closing)
{
    if (!m_card.IsShowing())
        return false;
    if (closing)
        m_card.Close();
    return true;
}

void DeviceInput::MouseDown(float x, float y)
{
    if (m_inBackground || CardTakes(false))
        return;
    if (m_mouseDown)
        return;
    m_mouseDown = true;
    View()->handleTouchBegan(kMouseFinger, m_fit.ToNearestOnScreen(x, y));
}

void DeviceInput::MouseMove(float x, float y)
{
    if (!m_mouseDown)
        return;
    View()->handleTouchMoved(kMouseFinger, m_fit.ToNearestOnScreen(x, y));
}

void DeviceInput::MouseUp(float x, float y)
{
    // The card is asked before m_mouseDown, because a press made on the card was never recorded
    // and its release must still close it.
    if (m_inBackground || CardTakes(true))
        return;
    if (!m_mouseDown)
        return;
    m_mouseDown = false;
    View()->handleTouchEnded(kMouseFinger, m_fit.ToNearestOnScreen(x, y));
}

void DeviceInput::FingerDown(std::int64_t finger, float x, float y)
{
    if (m_inBackground || CardTakes(false))
        return;
    if (m_fingers.contains(finger))
        return;
    // Ids count up from 100, clear of the mouse and key fingers, and are not reused after a lift:
    // a finger that gets 100, lifts and comes down again gets 101.
    const int id = m_nextFinger++;
    m_fingers.emplace(finger, id);
    View()->handleTouchBegan(id, m_fit.ToNearestOnScreen(x, y));
}

void DeviceInput::FingerMove(std::int64_t finger, float x, float y)
{
    if (m_inBackground || CardTakes(false))
        return;
    if (auto known = m_fingers.find(finger); known != m_fingers.end())
        View()->handleTouchMoved(known->second, m_fit.ToNearestOnScreen(x, y));
}

void DeviceInput::FingerUp(std::int64_t finger, float x, float y)
{
    FingerEnds(finger, x, y, false);
}

void DeviceInput::FingerCancel(std::int64_t finger, float x, float y)
{
    FingerEnds(finger, x, y, true);
}

void DeviceInput::FingerEnds(std::int64_t finger, float x, float y, bool cancelled)
{
    // A cancelled finger is no tap, so it leaves the card open.
    if (m_inBackground || CardTakes(!cancelled))
        return;
    auto known = m_fingers.find(finger);
    if (known == m_fingers.end())
        return;
    const engine::Vec2 point = m_fit.ToNearestOnScreen(x, y);
    if (cancelled)
        View()->handleTouchCancelled(known->second, point);
    else
        View()->handleTouchEnded(known->second, point);
    m_fingers.erase(known);
}

void DeviceInput::KeyChanged(Key key, bool pressed)
{
    if (m_inBackground)
        return;
    // The key that closes the card is the card's, down and up: its release must not reach the game (the back
    // key would ask to quit).
    bool& closedTheCard = m_cardKeys[static_cast<int>(key)];
    if (pressed && CardTakes(true)) {
        closedTheCard = true;
        return;
    }
    if (!pressed && closedTheCard) {
        closedTheCard = false;
        return;
    }
    // Only a release can be stopped here, as a press with the card up has returned above.
    if (CardTakes(false))
        return;
    switch (key) {
    case Key::Left:
        HoldKeyFinger(kLeftKeyFinger, m_leftHolders, pressed);
        break;
    case Key::Right:
        HoldKeyFinger(kRightKeyFinger, m_rightHolders, pressed);
        break;
    case Key::Back:
        View()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, pressed);
        break;
    case Key::Other:
    case Key::Count:
        break;
    }
}

void DeviceInput::HoldKeyFinger(int finger, int& holders, bool pressed)
{
    // Arrow and letter share one finger: it goes down with the first key and up with the last.
    const float x = static_cast<float>(m_fit.screenWidth) * (finger == kLeftKeyFinger ? 0.25f : 0.75f);
    // Already in screen points, so it skips the fit: a screen 400 wide puts the fingers at x 100
    // and 300, halfway down.
    const engine::Vec2 point{x, static_cast<float>(m_fit.screenHeight) * 0.5f};
    if (pressed) {
        // Left arrow down takes the count from 0 to 1 and begins the touch; A down makes it 2,
        // arrow up 1, and A up 0, which ends it. A release at 0, as after LiftAll, is ignored.
        if (holders++ == 0)
            View()->handleTouchBegan(finger, point);
    } else if (holders > 0 && --holders == 0) {
        View()->handleTouchEnded(finger, point);
    }
}

void DeviceInput::LiftAll()
{
    // Cancelled rather than ended, so that a button under a finger does not count it as a tap.
    if (engine::GLView* view = View())
        view->cancelAllTouches();
    m_mouseDown = false;
    m_leftHolders = m_rightHolders = 0;
    m_fingers.clear();
    std::fill(std::begin(m_cardKeys), std::end(m_cardKeys), false);
}

void DeviceInput::EnterBackground()
{
    if (m_inBackground)
        return;
    // Has to come before the game is sent away: releases are dropped while in the background, so a
    // finger still recorded then would stay down.
    LiftAll();
    m_inBackground = true;
    m_session.EnterBackground();
}

void DeviceInput::EnterForeground()
{
    if (!m_inBackground)
        return;
    m_inBackground = false;
    m_session.EnterForeground();
}

} // namespace platform
