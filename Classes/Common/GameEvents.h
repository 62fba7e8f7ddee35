#pragma once

// The names the game's classes announce and listen to. Every sender and every listener uses these constants,
// so a misspelt name cannot silently reach nobody.

namespace Bramblewick {

/// Notification centre names. Unless noted, the posted object is null.
namespace Notification {
inline constexpr const char* EnterNewScene = "EnterNewScene"; ///< object: the scene manager
inline constexpr const char* GameStart = "Game_Start";
inline constexpr const char* NeedUpdateNum = "NeedUpdateNum";
inline constexpr const char* OnSkRingHit = "OnSk_RingHit";
inline constexpr const char* OnSkHeartHit = "OnSk_HeartHit";
inline constexpr const char* RingHitGround = "Ring_HitGround";
inline constexpr const char* LoveBookHitGround = "LoveBook_HitGround";
inline constexpr const char* SkEnd = "SK_End";
inline constexpr const char* ShowEndpage = "ShowEndpage";
inline constexpr const char* ChangeSk = "ChangeSk";
inline constexpr const char* ChangeMh = "ChangeMh";
inline constexpr const char* LuckCircleFinish = "LuckCircleFinish";
inline constexpr const char* AdsDismissedPopUp = "AdsDismissed_PopUp";
inline constexpr const char* ContinueGame = "ContinueGame";
inline constexpr const char* WillNotContinueGame = "WillNotContinueGame";
inline constexpr const char* GameContinueFromPauseLayer = "Game_ContinueFromPauseLayer";
inline constexpr const char* TutorialClose = "tutoril_close";
} // namespace Notification

/// Custom event names (event dispatcher).
namespace CustomEvent {
inline constexpr const char* SkFireBallHit = "SK_FireBallHit"; ///< user data: the SunKite hit
inline constexpr const char* SkHeartHit = "SK_HeartHit";       ///< user data: the SunKite that caught
inline constexpr const char* LoveStatusComplised =
    "LoveStatusComplised"; ///< user data: int* stage, valid during dispatch
} // namespace CustomEvent

/// The ads plug-in placement of the pop-up interstitial (not a notification).
namespace AdPlacement {
inline constexpr const char* PopUpAds = "PopUpAds";
} // namespace AdPlacement

} // namespace Bramblewick
