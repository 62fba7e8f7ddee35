#include "Layers/BackgroundBase.h"

#include <string>

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "utilities/Observations.h"

namespace Bramblewick {

namespace {

constexpr float kPulseStep = 0.1f;
constexpr float kFadeTime = 0.2f;

/// Three 0.1 s scale steps: over, under, rest.
void RunPulse(engine::Node* label, float over, float under, float rest)
{
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseStep, over),
                                              engine::ScaleTo::create(kPulseStep, under),
                                              engine::ScaleTo::create(kPulseStep, rest), nullptr));
}

const Observation<BackgroundBase> kObservations[] = {
    {Notification::OnSkRingHit, &BackgroundBase::OnSkRingHit},
    {Notification::OnSkHeartHit, &BackgroundBase::OnSkHeartHit},
    {Notification::NeedUpdateNum, &BackgroundBase::OnNeedUpdateNum},
    {Notification::ShowEndpage, &BackgroundBase::OnShowEndPage},
    {Notification::GameStart, &BackgroundBase::OnGameStart},
};

} // namespace

void BackgroundBase::onEnter()
{
    engine::Layer::onEnter();
    AddObservations(this, kObservations);
}

void BackgroundBase::onExit()
{
    RemoveObservations(this, kObservations);
    engine::Layer::onExit();
}

void BackgroundBase::OnSkRingHit(engine::Ref*)
{
    if (m_scoreLabel != nullptr) {
        RunPulse(m_scoreLabel, 1.05f, 0.95f, 1.0f);
    }
}

void BackgroundBase::OnSkHeartHit(engine::Ref*)
{
    if (m_flowerLabel != nullptr) {
        RunPulse(m_flowerLabel, 0.63f, 0.57f, kFlowerLabelScale);
    }
}

void BackgroundBase::OnNeedUpdateNum(engine::Ref*)
{
    MainCharacter* profile = MainCharacter::Singleton();
    if (m_scoreLabel != nullptr) {
        m_scoreLabel->setString(std::to_string(profile->getScore()));
    }
    if (m_flowerLabel != nullptr) {
        m_flowerLabel->setString(std::to_string(profile->getFlowerNum()));
    }
}

void BackgroundBase::OnShowEndPage(engine::Ref*)
{
    if (m_scoreLabel != nullptr) {
        m_scoreLabel->runAction(engine::FadeOut::create(kFadeTime));
    }
    if (m_flowerLabel != nullptr) {
        m_flowerLabel->runAction(engine::FadeOut::create(kFadeTime));
    }
}

void BackgroundBase::OnGameStart(engine::Ref*)
{
    if (m_scoreLabel != nullptr) {
        m_scoreLabel->runAction(engine::FadeIn::create(kFadeTime));
    }
    if (m_flowerLabel != nullptr) {
        m_flowerLabel->runAction(engine::FadeIn::create(kFadeTime));
    }
}

engine::LabelAtlas* BackgroundBase::CreateScoreLabel()
{
    return engine::LabelAtlas::create("0", "scoreNumber.png", 100, 200, '0');
}

engine::LabelAtlas* BackgroundBase::CreateFlowerLabel()
{
    engine::LabelAtlas* label = engine::LabelAtlas::create("0", "flowerNumber.png", 50, 79, '0');
    label->setScale(kFlowerLabelScale);
    return label;
}

void BackgroundBase::AddBackgroundPicture(const char* frameName)
{
    m_background = engine::Sprite::createWithSpriteFrameName(frameName);
    m_background->setPosition(VisibleRect::center());
    addChild(m_background, -10);
}

void BackgroundBase::StretchBackground()
{
    const engine::Size size = m_background->getContentSize();
    m_background->setScaleX((VisibleRect::right().x - VisibleRect::left().x) / size.width);
    m_background->setScaleY((VisibleRect::top().y - VisibleRect::bottom().y) / size.height);
}

void BackgroundBase::HideLabels()
{
    m_scoreLabel->runAction(engine::FadeOut::create(0.0f));
    m_flowerLabel->runAction(engine::FadeOut::create(0.0f));
}

} // namespace Bramblewick
