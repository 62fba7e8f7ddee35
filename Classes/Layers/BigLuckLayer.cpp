#include "Layers/BigLuckLayer.h"

#include <cstdlib>

#include "Common/GameEvents.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/CharacterLogic/FreeSpinDay.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/CharacterLogic/SaturatingAdd.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "Layers/RewardAnimation.h"
#include "VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "utilities/Audio/EffectSound.h"
#include "utilities/Random/GameRandom.h"

namespace Bramblewick {

namespace {

using engine::ui::Widget;

constexpr unsigned kCostume5Bit = 0x400;
constexpr unsigned kCostume6Bit = 0x800;
constexpr float kSegmentDegrees = 45.0f;
// Ten turns and then the segment's centre, clockwise for the pointer; the inner disc turns the other way.
constexpr float kPointerTurn = 3622.5f;
constexpr float kInnerWheelTurn = -3577.5f;
constexpr float kSpinEaseRate = 20.0f;

constexpr const char* kDigits = "flowerNumber.png";
constexpr const char* kSpinPicture = "Btn_big_circle_words";
constexpr const char* kAdsOfferPicture = "Btn_luckcircle_adsTip";
constexpr const char* kOneMoreSpinPicture = "Sprite_big_circle_again";

engine::TimeOfDay Now()
{
    return engine::Device::getInstance()->getClock()->timeOfDay();
}

engine::LocalDate Today()
{
    const engine::Clock* clock = engine::Device::getInstance()->getClock();
    return clock->localDate(clock->timeOfDay().seconds);
}

/// The next draw of the 48-bit generator as a number from 0 to just below 1 (1 would give a fifth costume
/// threshold of 5 and 20).
float NextDraw()
{
    return UnitFromDraw(lrand48());
}

} // namespace

BigLuckLayer* BigLuckLayer::create()
{
    return engine::initAutoreleased(new BigLuckLayer());
}

bool BigLuckLayer::IsSpinAvailable()
{
    const MainCharacter* profile = MainCharacter::Singleton();
    return profile->getLuckCircleChance() != 0 && !IsFreeSpinUsedUp(*profile, Today());
}

int BigLuckLayer::SegmentForRoll(int roll)
{
    if (roll <= 29)
        return SegmentFlowers10;
    if (roll <= 44)
        return SegmentOneMoreSpin;
    if (roll <= 64)
        return SegmentFlowers20;
    if (roll <= 84)
        return SegmentFlowers30;
    return SegmentNothing;
}

void BigLuckLayer::onEnter()
{
    ModalLayer::onEnter();
    AddDimmer();

    m_returnButton = AddReturnButton(
        [this](engine::Ref* sender, Widget::TouchEventType type) { touchReturnButtonCB(sender, type); });

    m_container = AddCardContainer();
    const engine::Vec2 centre = VisibleRect::center();
    const engine::Vec2 bottom = VisibleRect::bottom();
    const engine::Vec2 wheelCentre =
        m_isDailySignPage ? engine::Vec2(centre.x, bottom.y + (centre.y - bottom.y) * 0.9f) : centre;
    const engine::Sprite* outer = BuildWheel(m_container, m_container->convertToNodeSpace(wheelCentre));

    SwallowTouches();

    const float outerWidth = outer->getContentSize().width;
    float fit = outerWidth > 0.0f ? (VisibleRect::right().x - VisibleRect::left().x) / outerWidth : 1.0f;
    if (MainCharacter::Singleton()->getIsWideScreen())
        fit *= 0.9f;
    m_container->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.0f), engine::FadeIn::create(0.3f), nullptr));
    RunPopIn(m_container, fit);

    PlayEffect("LOGO1.mp3");
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { OnVideoAdsFinished(object); }, Notification::AdsDismissedPopUp);
}

engine::Sprite* BigLuckLayer::BuildWheel(engine::Node* container, const engine::Vec2& centre)
{
    engine::Sprite* outer = engine::Sprite::create("Sprite_big_circle_outside.png");
    outer->setPosition(centre);
    container->addChild(outer, -1);
    const engine::Size outerSize = outer->getContentSize();

    // The wheel's own captions of segments 7 and 2 are Chinese.
    const int deviceLanguage =
        MainCharacter::LanguageTypeFromText(engine::Device::getInstance()->getCurrentLanguageText());
    if (deviceLanguage != MainCharacter::kLanguageChinese) {
        engine::Sprite* empty = engine::Sprite::create("empty_En.png");
        empty->setPosition(centre + engine::Vec2(-81.0f, 185.5f));
        container->addChild(empty, 0);
        engine::Sprite* again = engine::Sprite::create("Sprite_big_circle_again_En.png");
        again->setPosition(centre + engine::Vec2(166.0f, -74.0f));
        again->setScale(0.5f);
        container->addChild(again, 0);
    }

    engine::Sprite* text = engine::Sprite::create(MainCharacter::LocalizedPicture("Sprite_circleText"));
    text->setPosition(centre + engine::Vec2(0.2f * outerSize.width, -0.44f * outerSize.height));
    container->addChild(text, 0);

    m_innerWheel = engine::Sprite::create("Sprite_big_circle_inside.png");
    m_innerWheel->setPosition(centre);
    container->addChild(m_innerWheel, 1);
    m_pointer = engine::Sprite::create("Sprite_big_circle_pointer.png");
    m_pointer->setPosition(centre);
    container->addChild(m_pointer, 2);

    m_spinButton =
        MakeButton(MainCharacter::LocalizedPicture(IsSpinAvailable() ? kSpinPicture : kAdsOfferPicture), "",
                   [this](engine::Ref* sender, Widget::TouchEventType type) { onWordsBtnPressed(sender, type); });
    m_spinButton->setPosition(centre);
    container->addChild(m_spinButton, 3);

    if (m_isDailySignPage) {
        m_signBanner = engine::Sprite::create(MainCharacter::LocalizedPicture("Sprite_bigCircle_sign"));
        m_signBanner->setPosition(outer->getPosition() + engine::Vec2(0.0f, 0.75f * outerSize.height));
        m_signBanner->setScale(1.2f);
        container->addChild(m_signBanner, 0);
    }
    return outer;
}

void BigLuckLayer::onExit()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, Notification::AdsDismissedPopUp);
    ModalLayer::onExit();
}

void BigLuckLayer::onWordsBtnPressed(engine::Ref*, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED || m_isSpinning)
        return;
    PlayClickSound();

    const engine::LocalDate today = Today();
    if (!IsSpinAvailable()) {
        AdsLogic::Singleton()->PopUpPopUpAdds();
        return;
    }
    MainCharacter* profile = MainCharacter::Singleton();
    profile->setLuckCircleChance(profile->getLuckCircleChance() - 1);
    if (profile->getLuckCircleChance() == 0)
        MarkFreeSpinUsedUp(*profile, today);
    profile->setLuckCircleCount(SaturatingAdd(profile->getLuckCircleCount(), 1u));

    srand48(Now().microseconds);
    ChooseSegment();

    m_pointer->setRotation(0.0f);
    m_pointer->runAction(engine::EaseOut::create(
        engine::RotateBy::create(kSpinSeconds, kSegmentDegrees * static_cast<float>(m_resultSegment) + kPointerTurn),
        kSpinEaseRate));
    m_innerWheel->runAction(engine::EaseOut::create(
        engine::RotateBy::create(kSpinSeconds, kSegmentDegrees * static_cast<float>(m_resultSegment) + kInnerWheelTurn),
        kSpinEaseRate));
    runAction(engine::Sequence::create(engine::DelayTime::create(kSpinSeconds),
                                       engine::CallFunc::create([this] { onCircleFinish(); }), nullptr));
    m_isSpinning = true;
    PlayEffect("circleRun.mp3");
}

void BigLuckLayer::ChooseSegment()
{
    const int roll = static_cast<int>(NextDraw() * 100.0f);
    m_resultSegment = SegmentForRoll(roll);

    const unsigned owned = static_cast<unsigned>(MainCharacter::Singleton()->getclothesUnlockedIndex());
    const unsigned a = static_cast<unsigned>(2.0f * NextDraw() + 3.0f);
    const unsigned b = static_cast<unsigned>(5.0f * NextDraw() + 15.0f);
    const unsigned n = MainCharacter::Singleton()->getLuckCircleCount();

    // A first rare costume soon, the other one much later.
    if (n > a && (owned & kCostume5Bit) == 0 && (owned & kCostume6Bit) == 0) {
        AwardCostume(roll % 2 == 1 ? 6 : 5);
    } else if (n > b) {
        if ((owned & kCostume5Bit) == 0)
            AwardCostume(5);
        else if ((owned & kCostume6Bit) == 0)
            AwardCostume(6);
    }
}

void BigLuckLayer::AwardCostume(int costume)
{
    // Stored at once: closing the wheel mid-spin keeps the costume.
    MainCharacter* profile = MainCharacter::Singleton();
    const unsigned bit = costume == 5 ? kCostume5Bit : kCostume6Bit;
    profile->setclothesUnlockedIndex(static_cast<int>(static_cast<unsigned>(profile->getclothesUnlockedIndex()) | bit));
    profile->setMhShowIndex(costume);
    engine::NotificationCenter::getInstance()->postNotification(Notification::ChangeMh);
    m_resultSegment = costume == 5 ? SegmentCostume5 : SegmentCostume6;
}

void BigLuckLayer::onCircleFinish()
{
    m_isSpinning = false;
    m_spinButton->loadTextureNormal(
        MainCharacter::LocalizedPicture(m_resultSegment == SegmentOneMoreSpin ? kSpinPicture : kAdsOfferPicture));
    switch (m_resultSegment) {
    case SegmentFlowers10:
        AddFlowers(10);
        break;
    case SegmentCostume5:
        ShowRewardAnimation("C_MoonHeron_5.png", 0);
        break;
    case SegmentOneMoreSpin:
        GrantSpin();
        break;
    case SegmentFlowers20:
        AddFlowers(20);
        break;
    case SegmentFlowers30:
        AddFlowers(30);
        break;
    case SegmentCostume6:
        ShowRewardAnimation("C_MoonHeron_6.png", 0);
        break;
    default:
        break;
    }
}

void BigLuckLayer::AddFlowers(int amount)
{
    ShowRewardAnimation(kFlowerRewardPicture, amount);
    MainCharacter* profile = MainCharacter::Singleton();
    profile->setFlowerNum(SaturatingAdd(profile->getFlowerNum(), amount));
    engine::NotificationCenter::getInstance()->postNotification(Notification::NeedUpdateNum);
}

void BigLuckLayer::GrantSpin()
{
    ShowRewardAnimation(MainCharacter::LocalizedPicture(kOneMoreSpinPicture), 0);
    MainCharacter* profile = MainCharacter::Singleton();
    profile->setLuckCircleChance(profile->getLuckCircleChance() + 1);
    ClearFreeSpinDay(*profile);
}

void BigLuckLayer::ShowRewardAnimation(const std::string& picture, int amount)
{
    const auto finish = [this](engine::Node* node) { FinishRewardAction(node); };
    engine::Sprite* prize = RunRewardAnimation(this, picture, finish);
    if (amount > 0) {
        engine::LabelAtlas* label = engine::LabelAtlas::create(std::to_string(amount), kDigits, 50, 79, '0');
        label->setPosition(VisibleRect::center() + engine::Vec2(0.0f, 0.6f * prize->getContentSize().width));
        label->setScale(0.0f);
        addChild(label, 10);
        label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.0f), engine::DelayTime::create(1.0f),
                                                  engine::CallFuncN::create(finish), nullptr));
    }
    PlayEffect(kFlowerRewardSound);
}

void BigLuckLayer::FinishRewardAction(engine::Node* node)
{
    node->removeFromParent();
}

void BigLuckLayer::OnVideoAdsFinished(engine::Ref*)
{
    GrantSpin();
    onWordsBtnPressed(nullptr, Widget::TouchEventType::ENDED);
}

void BigLuckLayer::touchReturnButtonCB(engine::Ref*, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED)
        return;
    if (SaveGameLogic::IsSingletonCreated())
        SaveGameLogic::Singleton()->SaveData();
    PlayClickSound();
    // Whoever hears it may let go of the wheel; it stays alive until it has removed itself.
    const engine::RefPtr<BigLuckLayer> self(this);
    engine::NotificationCenter::getInstance()->postNotification(Notification::LuckCircleFinish);
    removeFromParent();
}

} // namespace Bramblewick
