#pragma once

#include "ScreenFit.h"

#include <cstdint>
#include <map>

namespace platform {

class GameSession;
class InterstitialCard;

/// Turns a front-end's input into the device's: the mouse is one finger, every finger of a touch screen is
/// a finger, the left and right keys (arrows, A and D) each hold a finger on their half of the screen, and the
/// back key is the device's back key. Going away (a hidden window or page) sends the game to the background,
/// coming back brings it to the foreground. While the ad card is up, a click, a tap or a key closes it and
/// nothing reaches the game. Places are output pixels (origin top left), turned into screen points by the fit;
/// a place on a bar beside or above the screen counts at the screen's nearest edge, on the half it is beside.
class DeviceInput {
public:
    /// Engine touch ids of the mouse and of the fingers the keys hold; touch-screen fingers come after.
    static constexpr int kMouseFinger = 0;
    static constexpr int kLeftKeyFinger = 1;
    static constexpr int kRightKeyFinger = 2;

    enum class Key {
        Left,
        Right,
        Back,
        Other,
        Count,
    };

    DeviceInput(GameSession& session, InterstitialCard& card);

    /// Where the device screen lies on the output.
    void SetFit(const ScreenFit& fit) { m_fit = fit; }
    const ScreenFit& Fit() const { return m_fit; }

    void MouseDown(float x, float y);
    void MouseMove(float x, float y);
    void MouseUp(float x, float y);

    /// `finger` is the front-end's own id of a touch-screen finger.
    void FingerDown(std::int64_t finger, float x, float y);
    void FingerMove(std::int64_t finger, float x, float y);
    void FingerUp(std::int64_t finger, float x, float y);
    /// The system took the finger away (a gesture, an alert): the game sees it cancelled.
    void FingerCancel(std::int64_t finger, float x, float y);

    /// A key went down or up (repeats are the caller's to drop).
    void KeyChanged(Key key, bool pressed);

    /// Lifts every finger (the ad covers the screen, the game goes away).
    void LiftAll();
    void EnterBackground();
    void EnterForeground();
    bool IsInBackground() const { return m_inBackground; }

private:
    void HoldKeyFinger(int finger, int& holders, bool pressed);
    void FingerEnds(std::int64_t finger, float x, float y, bool cancelled);
    bool CardTakes(bool closing);

    GameSession& m_session;
    InterstitialCard& m_card;
    ScreenFit m_fit;
    bool m_inBackground = false;
    bool m_mouseDown = false;
    int m_leftHolders = 0;  ///< keys held for the left half (arrow, A)
    int m_rightHolders = 0; ///< keys held for the right half (arrow, D)
    std::map<std::int64_t, int> m_fingers;
    bool m_cardKeys[static_cast<int>(Key::Count)] = {}; ///< keys that closed the card and are still down
    int m_nextFinger = 100;
};

} // namespace platform
