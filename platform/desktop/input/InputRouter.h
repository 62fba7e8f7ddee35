#pragma once

#include "DeviceInput.h"
#include "ScreenFit.h"

#include <SDL.h>

namespace platform {
class GameSession;
class InterstitialCard;
} // namespace platform

namespace platform::desktop {

/// Turns the window's events into the device's input (DeviceInput): the mouse, touch-screen fingers, the arrow
/// keys and A and D, Escape and Backspace as the back key. Losing focus or being minimised sends the game to the
/// background, coming back brings it to the foreground.
class InputRouter {
public:
    static constexpr int kMouseFinger = DeviceInput::kMouseFinger;
    static constexpr int kLeftKeyFinger = DeviceInput::kLeftKeyFinger;
    static constexpr int kRightKeyFinger = DeviceInput::kRightKeyFinger;

    InputRouter(GameSession& session, InterstitialCard& card);

    /// Where the device screen lies in the window (window coordinates).
    void SetFit(const ScreenFit& fit) { m_input.SetFit(fit); }
    /// Handles one event; false when the application is asked to close.
    bool Handle(const SDL_Event& event);
    /// Lifts every finger (the ad covers the screen, the game goes away).
    void LiftAll() { m_input.LiftAll(); }
    bool IsInBackground() const { return m_input.IsInBackground(); }

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);

    DeviceInput m_input;
};

} // namespace platform::desktop
