#pragma once

#include <array>

// Where the game's nodes are drawn (z-orders, larger in front) and the tags it finds them by, in one place so
// that a new screen can see what it is drawn over and a new tag cannot reuse one that is taken. Tests include
// this header rather than repeating the numbers.

namespace Bramblewick {

/// Local z-orders. Unless noted, among the children of the gameplay scene.
namespace ZOrder {
enum Value : int {
    kBackground = -10, ///< the day or the night background with its counters
    kMoonHeron = 10,
    kLoveStatus = 99,    ///< the love status bar
    kEndPageDimmer = 99, ///< under the end page, over the actors
    kPauseButton = 100,
    kTitle = 100,        ///< the title card and its play button
    kEndPage = 100,      ///< the end page's labels and buttons
    kLoveBookGlow = 101, ///< over the end page's love book button
    kRewardOffer = 100,  ///< the ad page offering flowers, beside the end page's buttons
    kPauseLayer = 200,
    kLoveBook = 200,
    kTutorial = 200,
    kContinuePage = 200,
    kClothesShop = 200,
    kRatingPrompt = 500,
    kLuckWheel = 1000,
    kExitPrompt = 1000, ///< over everything, the luck wheel included

    kLuckWheelInShop = 100, ///< among the costume shop's children
    kTutorialInPause = 2,   ///< among the pause layer's children
    kItemPicture = 10,      ///< among a falling item's children
    kItemTail = 11,         ///< a ring's tail, over its picture
    kPartEffect = 1,        ///< an explosion, a burnt part or a sparkle over a heroine part's picture
};
} // namespace ZOrder

/// Node and action tags.
namespace Tag {
enum Value : int {
    /// The end page's play, costume and scene buttons, children of the scene.
    kEndPagePlayButton = 100,
    kEndPageClothesButton = 101,
    kEndPageSceneButton = 102,
    /// The flower count on the end page's flower icon, its child.
    kEndPageFlowerLabel = 1,

    /// Children of a heroine part's picture.
    kExplosion = 101,
    kBurntPart = 102,

    /// The "worn" mark on a costume card, its child.
    kWornMark = 521,
    /// Actions of a costume card: its scale while it turns to the middle, its move to its place in the row.
    kCardScaleAction = 1024,
    kCardMoveAction = 1025,
};

/// Pages opened over the end page hide its buttons and show them again when they close.
inline constexpr std::array<int, 3> kEndPageButtons{kEndPagePlayButton, kEndPageClothesButton, kEndPageSceneButton};
} // namespace Tag

} // namespace Bramblewick
