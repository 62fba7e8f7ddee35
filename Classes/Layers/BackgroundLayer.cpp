#include "Layers/BackgroundLayer.h"

#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/core/Ref.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"

namespace Bramblewick {

BackgroundLayer* BackgroundLayer::create()
{
    return engine::initAutoreleased(new BackgroundLayer());
}

void BackgroundLayer::onEnter()
{
    BackgroundBase::onEnter();

    AddBackgroundPicture("BackGround.png");

    // Children sit at offsets from the picture's centre, placed while it is unscaled, so they stretch with it.
    const engine::Size size = m_background->getContentSize();
    const engine::Vec2 middle(size.width * 0.5f, size.height * 0.5f);
    int z = 0;

    m_scoreLabel = CreateScoreLabel();
    m_scoreLabel->setPosition(middle + engine::Vec2(0.0f, 180.0f));
    m_background->addChild(m_scoreLabel, ++z);

    AddDecoration("bg_0_moutain.png", engine::Vec2(0.0f, 82.0f), ++z);
    m_cloud1 = AddDecoration("bg_1_cloud.png", engine::Vec2(-110.0f, 32.0f), ++z);
    m_cloud1Right = m_cloud1->getPosition() + engine::Vec2(180.0f, 0.0f);
    m_cloud1Left = m_cloud1->getPosition() + engine::Vec2(-200.0f, 0.0f);
    AddDecoration("bg_2_house.png", engine::Vec2(10.0f, 12.0f), ++z);
    m_cloud3 = AddDecoration("bg_3_cloud.png", engine::Vec2(95.0f, -28.0f), ++z);
    m_cloud3Right = m_cloud3->getPosition() + engine::Vec2(200.0f, 0.0f);
    m_cloud3Left = m_cloud3->getPosition() + engine::Vec2(-200.0f, 0.0f);
    AddDecoration("bg_4_moutain.png", engine::Vec2(0.0f, -158.0f), ++z);
    m_cloud5 = AddDecoration("bg_5_cloud.png", engine::Vec2(-100.0f, -158.0f), ++z);
    m_cloud5Right = m_cloud5->getPosition() + engine::Vec2(200.0f, 0.0f);
    m_cloud5Left = m_cloud5->getPosition() + engine::Vec2(-200.0f, 0.0f);
    engine::Sprite* flower = AddDecoration("bg_6_flower.png", engine::Vec2(10.0f, -373.0f), ++z);

    m_flowerLabel = CreateFlowerLabel();
    m_flowerLabel->setPosition(flower->getPosition() + engine::Vec2(50.0f, flower->getContentSize().height * 0.35f));
    m_background->addChild(m_flowerLabel, ++z);

    AddDecoration("bg_7_tree.png", engine::Vec2(0.0f, -253.0f), ++z);

    StretchBackground();
    HideLabels();
    StartDrift(m_cloud1, m_cloud1Right, m_cloud1Left, m_cloud1Speed);
    StartDrift(m_cloud3, m_cloud3Right, m_cloud3Left, m_cloud3Speed);
    StartDrift(m_cloud5, m_cloud5Right, m_cloud5Left, m_cloud5Speed);
}

void BackgroundLayer::onExit()
{
    BackgroundBase::onExit();
}

engine::Sprite* BackgroundLayer::AddDecoration(const char* frameName, const engine::Vec2& offset, int z)
{
    const engine::Size size = m_background->getContentSize();
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f) + offset);
    m_background->addChild(sprite, z);
    return sprite;
}

void BackgroundLayer::StartDrift(engine::Sprite* cloud, const engine::Vec2& right, const engine::Vec2& left,
                                 float speed)
{
    const float start = cloud->getPositionX();
    const float toRight = (right.x - start) / speed;
    const float toLeft = (start - left.x) / speed;
    cloud->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(toRight, right), engine::MoveTo::create(toLeft, left), nullptr)));
}

} // namespace Bramblewick
