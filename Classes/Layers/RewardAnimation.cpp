/*
 * Shows a prize over a turning glow, as two sprites with separate action sequences of equal
 * length, and leaves their removal to the callback.
 */
#include "Layers/RewardAnimation.h"

#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace Bramblewick {

engine::Sprite* RunRewardAnimation(engine::Node* parent, const std::string& picture, const RewardFinish& finish)
{
    engine::Sprite* prize = engine::Sprite::create(picture);
    prize->setPosition(VisibleRect::center());
    parent->addChild(prize, 10);
    // Grows for 0.5 s and waits 1 s, so the callback comes after 1.5 s, the same as for the glow.
    // It is thus called twice, once per sprite, and must treat its argument as the node to clean
    // up.
    prize->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.0f), engine::DelayTime::create(1.0f),
                                              engine::CallFuncN::create(finish), nullptr));

    engine::Sprite* glow = engine::Sprite::create("flower_price_bg.png");
    glow->setPosition(VisibleRect::center());
    parent->addChild(glow, 9);
    glow->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 2.0f), engine::RotateTo::create(1.0f, 90.0f),
                                             engine::CallFuncN::create(finish), nullptr));
    return prize;
}

} // namespace Bramblewick
