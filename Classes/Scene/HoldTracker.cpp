// Multi-touch holds: the left and right halves of the screen, counted per finger.
#include "Scene/HoldTracker.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "VisibleRect.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/Touch.h"
#include "engine/time/Director.h"

namespace Bramblewick {

namespace {
// The exact middle counts as left: with the centre at x 320, a touch at 320 is left and one at 321
// is right.
bool IsOnRightHalf(const engine::Vec2& location)
{
    return location.x > VisibleRect::center().x;
}
} // namespace

void HoldTracker::AddTouchEventListener()
{
    // A second listener would count every finger twice.
    if (m_touchListener) {
        return;
    }
    m_touchListener = engine::EventListenerTouchAllAtOnce::create();
    m_touchListener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesBegan(touches, event);
    };
    m_touchListener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesMoved(touches, event);
    };
    m_touchListener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesEnded(touches, event);
    };
    // A touch the system takes away counts as lifted; otherwise its half would stay held with no
    // finger on it.
    m_touchListener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesEnded(touches, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener,
                                                                                                  m_owner);
}

void HoldTracker::RemoveTouchEventListener()
{
    if (!m_touchListener) {
        return;
    }
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
    // Null means not installed, which lets AddTouchEventListener install a new one.
    m_touchListener = nullptr;
}

void HoldTracker::ResetHold()
{
    // Removal has to come first, since adding does nothing while a listener is set.
    RemoveTouchEventListener();
    AddTouchEventListener();
    m_rightTouchCount = 0;
    m_leftTouchCount = 0;
    MainCharacter::Singleton()->setIsRightHold(false);
    MainCharacter::Singleton()->setIsLeftHold(false);
}

// Each handler calls this once after its whole batch of touches, so the flags never show a
// half-counted batch.
void HoldTracker::PublishHolds()
{
    MainCharacter::Singleton()->setIsRightHold(m_rightTouchCount > 0);
    MainCharacter::Singleton()->setIsLeftHold(m_leftTouchCount > 0);
}

void HoldTracker::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* /*event*/)
{
    for (engine::Touch* touch : touches) {
        if (IsOnRightHalf(touch->getLocation())) {
            ++m_rightTouchCount;
        } else {
            ++m_leftTouchCount;
        }
    }
    PublishHolds();
}

// A finger that crosses the middle moves from one count to the other, and their sum stays the
// same. With the centre at 320, a move from 310 to 330 adds one right and takes one left; a move
// from 330 to 350 changes nothing.
void HoldTracker::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* /*event*/)
{
    for (engine::Touch* touch : touches) {
        const bool nowRight = IsOnRightHalf(touch->getLocation());
        const bool wasRight = IsOnRightHalf(touch->getPreviousLocation());
        if (nowRight && !wasRight) {
            ++m_rightTouchCount;
            --m_leftTouchCount;
        } else if (!nowRight && wasRight) {
            ++m_leftTouchCount;
            --m_rightTouchCount;
        }
    }
    PublishHolds();
}

// Takes the finger off the half it lifts from. This matches the half that counted it because
// onTouchesMoved has carried it over at each reported crossing.
void HoldTracker::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* /*event*/)
{
    for (engine::Touch* touch : touches) {
        if (IsOnRightHalf(touch->getLocation())) {
            --m_rightTouchCount;
        } else {
            --m_leftTouchCount;
        }
    }
    PublishHolds();
}

} // namespace Bramblewick
