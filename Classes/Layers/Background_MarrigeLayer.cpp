#include "Layers/Background_MarrigeLayer.h"

#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/core/Ref.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"

namespace Bramblewick {

Background_MarrigeLayer* Background_MarrigeLayer::create()
{
    return engine::initAutoreleased(new Background_MarrigeLayer());
}

void Background_MarrigeLayer::onEnter()
{
    BackgroundBase::onEnter();

    AddBackgroundPicture("Bg2_BigBg.png");
    // Stretched first, so each child's anchor lands on its screen point.
    StretchBackground();

    const engine::Vec2 center = VisibleRect::center();
    const float width = m_background->getContentSize().width;
    int z = 0;

    engine::Sprite* farCloud = engine::Sprite::createWithSpriteFrameName("Bg2_Cloud2.png");
    farCloud->setPosition(
        ToPictureSpace(center + engine::Vec2(width + farCloud->getContentSize().width * 0.5f, 212.0f)));
    m_background->addChild(farCloud, ++z);

    m_scoreLabel = CreateScoreLabel();
    m_scoreLabel->setPosition(ToPictureSpace(center + engine::Vec2(0.0f, 240.0f)));
    m_background->addChild(m_scoreLabel, ++z);

    engine::Sprite* moon = AddDecoration("Bg2_Moon.png", center + engine::Vec2(240.0f, 182.0f), ++z);
    // Keeps its proportions on screen.
    moon->setScaleX(m_background->getScaleY() / m_background->getScaleX());

    engine::Sprite* nearCloud = engine::Sprite::createWithSpriteFrameName("Bg2_Cloud.png");
    nearCloud->setPosition(
        ToPictureSpace(center + engine::Vec2(width + nearCloud->getContentSize().width * 0.5f, 152.0f)));
    m_background->addChild(nearCloud, ++z);

    AddDecoration("Bg2_Roof.png", center + engine::Vec2(0.0f, 10.0f), ++z);
    engine::Sprite* flower = AddDecoration("bg_6_flower.png", center + engine::Vec2(10.0f, -373.0f), ++z);

    m_flowerLabel = CreateFlowerLabel();
    m_flowerLabel->setPosition(flower->getPosition() + engine::Vec2(50.0f, flower->getContentSize().height * 0.35f));
    m_background->addChild(m_flowerLabel, ++z);

    StartCrossing(farCloud, 20.0f);
    StartCrossing(nearCloud, 10.0f);
    HideLabels();
}

void Background_MarrigeLayer::onExit()
{
    BackgroundBase::onExit();
}

engine::Sprite* Background_MarrigeLayer::AddDecoration(const char* frameName, const engine::Vec2& screenPoint, int z)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setPosition(ToPictureSpace(screenPoint));
    m_background->addChild(sprite, z);
    return sprite;
}

engine::Vec2 Background_MarrigeLayer::ToPictureSpace(const engine::Vec2& screenPoint) const
{
    return m_background->convertToNodeSpace(convertToWorldSpace(screenPoint));
}

void Background_MarrigeLayer::StartCrossing(engine::Sprite* cloud, float crossingTime) const
{
    const float halfWidth = cloud->getContentSize().width * 0.5f;
    const float y = cloud->getPositionY();
    const engine::Vec2 pastLeft(-halfWidth, y);
    const engine::Vec2 pastRight(halfWidth + m_background->getContentSize().width, y);
    cloud->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(crossingTime, pastLeft), engine::MoveTo::create(0.0f, pastRight), nullptr)));
}

} // namespace Bramblewick
