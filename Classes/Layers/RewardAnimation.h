#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Sprite.h"

namespace Bramblewick {

/// The sound of a granted reward.
inline constexpr const char* kFlowerRewardSound = "flowerPrice.mp3";
/// The prize picture of a flower reward.
inline constexpr const char* kFlowerRewardPicture = "UI_Item_Heart.png";

/// Called with each node of the animation when its part is over; the owner removes it (its FinishRewardAction).
using RewardFinish = std::function<void(engine::Node*)>;

/// The prize pops up at the visible centre of `parent` (z-order 10: scale to 1 in 0.5 s, stays 1 s) over a glow
/// "flower_price_bg.png" (z-order 9: scale to 2 in 0.5 s, turns to 90 degrees in 1 s). Returns the prize sprite.
engine::Sprite* RunRewardAnimation(engine::Node* parent, const std::string& picture, const RewardFinish& finish);

/// The same with the heart of a flower reward.
inline engine::Sprite* RunFlowerRewardAnimation(engine::Node* parent, const RewardFinish& finish)
{
    return RunRewardAnimation(parent, kFlowerRewardPicture, finish);
}

} // namespace Bramblewick
