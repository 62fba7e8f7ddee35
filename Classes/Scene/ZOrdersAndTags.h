#pragma once

#include <array>

// Where the game's nodes are drawn (z-orders, larger in front) and the tags it finds them by, in one place so
// that a new screen can see what it is drawn over and a new tag cannot reuse one that is taken. Tests include
// this header rather than repeating the numbers.

namespace Bramblewick {

/// Local z-orders. Unless noted, among the children of the gameplay scene.
namespace ZOrder {
inline constexpr int kBackground = -10;       ///< the day or the night background with its counters
inline constexpr int kMoonHeron = 10;
inline constexpr int kLoveStatus = 99;        ///< the love status bar
inline constexpr int kEndPageDimmer = 99;     ///< under the end page, over the actors
inline constexpr int kPauseButton = 100;
inline constexpr int kTitle = 100;            ///< the title card and its play button
inline constexpr int kEndPage = 100;          ///< the end page's labels and buttons
inline constexpr int kLoveBookGlow = 101;     ///< over the end page's love book button
inline constexpr int kRewardOffer = 100;      ///< the ad page offering flowers, beside the end page's buttons
inline constexpr int kPauseLayer = 200;
inline constexpr int kLoveBook = 200;
inline constexpr int kTutorial = 200;
inline constexpr int kContinuePage = 200;
inline constexpr int kClothesShop = 200;
inline constexpr int kRatingPrompt = 500;
inline constexpr int kLuckWheel = 1000;
inline constexpr int kExitPrompt = 1000;      ///< over everything, the luck wheel included

inline constexpr int kLuckWheelInShop = 100;  ///< among the costume shop's children
inline constexpr int kTutorialInPause = 2;    ///< among the pause layer's children
inline constexpr int kItemPicture = 10;       ///< among a falling item's children
inline constexpr int kItemTail = 11;          ///< a ring's tail, over its picture
inline constexpr int kPartEffect = 1;         ///< an explosion, a burnt part or a sparkle over a heroine part's picture
} // namespace ZOrder

/// Node and action tags.
namespace Tag {
/// The end page's play, costume and scene buttons, children of the scene. Pages opened over the end page hide
/// them and show them again when they close.
inline constexpr int kEndPagePlayButton = 100;
inline constexpr int kEndPageClothesButton = 101;
inline constexpr int kEndPageSceneButton = 102;
inline constexpr std::array<int, 3> kEndPageButtons{kEndPagePlayButton, kEndPageClothesButton, kEndPageSceneButton};
/// The flower count on the end page's flower icon, its child.
inline constexpr int kEndPageFlowerLabel = 1;

/// Children of a heroine part's picture.
inline constexpr int kExplosion = 101;
inline constexpr int kBurntPart = 102;

/// The "worn" mark on a costume card, its child.
inline constexpr int kWornMark = 521;
/// Actions of a costume card: its scale while it turns to the middle, its move to its place in the row.
inline constexpr int kCardScaleAction = 1024;
inline constexpr int kCardMoveAction = 1025;
} // namespace Tag

} // namespace Bramblewick
