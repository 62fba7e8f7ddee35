#pragma once

#include "ScreenFit.h"

#include <SDL.h>

#include <map>
#include <set>

class GameSession;
class InterstitialCard;

/// Turns the window's events into the device's: the mouse is one finger, every finger of a touch screen is
/// a finger, the left and right arrow keys (and A and D) each hold a finger on their half of the screen,
/// Escape and Backspace are the back key. Losing focus or being minimised sends the game to the background,
/// coming back brings it to the foreground. While the ad card is up, a click or a key closes it and nothing
/// reaches the game.
class InputRouter
{
public:
    /// Engine touch ids of the fingers the keys hold.
    static constexpr int kMouseFinger = 0;
    static constexpr int kLeftKeyFinger = 1;
    static constexpr int kRightKeyFinger = 2;

    InputRouter(GameSession& session, InterstitialCard& card);

    /// Where the device screen lies in the window (window coordinates).
    void SetFit(const ScreenFit& fit) { m_fit = fit; }
    /// Handles one event; false when the application is asked to close.
    bool Handle(const SDL_Event& event);
    /// Lifts every finger (the ad covers the screen, the game goes away).
    void LiftAll();
    bool IsInBackground() const { return m_inBackground; }

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleMouseMotion(const SDL_MouseMotionEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HoldKeyFinger(int finger, int& holders, bool pressed);
    void EnterBackground();
    void EnterForeground();
    bool CardTakes(bool closing);

    GameSession& m_session;
    InterstitialCard& m_card;
    ScreenFit m_fit;
    bool m_inBackground = false;
    bool m_mouseDown = false;
    int m_leftHolders = 0;  ///< keys held for the left half (arrow, A)
    int m_rightHolders = 0; ///< keys held for the right half (arrow, D)
    std::map<SDL_FingerID, int> m_fingers;
    std::set<SDL_Keycode> m_cardKeys; ///< keys that closed the card and are still down
    int m_nextFinger = 100;
};
