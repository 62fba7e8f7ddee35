/*
 * Starts the whole game headless and drives its scene as a player would, by frames and taps.
 * Construction launches the game, puts the profile into the state the test asked for and only then
 * runs the frame in which the scene enters, so that entry already sees that profile. The walks
 * wait for a button, let its entrance finish, tap it and check the state or page that must follow.
 * Their ASSERT macros return from the walk alone, so the calling test goes on after a failed one.
 * The item helpers look only at the scene's direct children.
 */
#include "SceneHarness.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/FreeSpinDay.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "Layers/AdsRetryLayer.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/TutorialLayer.h"
#include "Scene/SceneManager.h"

#include "engine/device/Clock.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace SceneTest {

std::string PhaseName(State state)
{
    if (state == &SceneMainMenu::Start_State) {
        return "Start";
    }
    if (state == &SceneMainMenu::End_State) {
        return "End";
    }
    // Run phases are matched through the scene's own mapping, so a phase added to kRunPhases needs
    // no change here.
    for (Bramblewick::RunPhase phase : Bramblewick::kRunPhases) {
        if (state == SceneMainMenu::RunPhaseState(phase)) {
            return Bramblewick::RunPhaseName(phase);
        }
    }
    return "?";
}

// Searches depth first in child order: each child is tested before its own subtree, and the first
// match wins. `root` itself is not tested.
engine::ui::Button* FindButton(engine::Node* root, const std::string& normalFile)
{
    for (engine::Node* child : root->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        if (button && button->getNormalFile() == normalFile) {
            return button;
        }
        if (engine::ui::Button* found = FindButton(child, normalFile)) {
            return found;
        }
    }
    return nullptr;
}

GameHarness::GameHarness() : GameHarness(Options{})
{}

// The launch is a separate void function because the ASSERT macros contain a return, which a
// constructor cannot hold.
GameHarness::GameHarness(const Options& options) : testsupport::GameHarness(options)
{
    launchGame(options);
}

void GameHarness::launchGame(const Options& options)
{
    ASSERT_TRUE(launch());
    if (options.skipTutorial) {
        profile()->setIsNeedTutorial(false);
        // The spin is marked with the date of the clock's start, the day on which the scene will
        // enter, so the daily wheel stays closed.
        Bramblewick::MarkFreeSpinUsedUp(
            *profile(),
            engine::ManualClock(options.clockSeconds, options.clockMicroseconds).localDate(options.clockSeconds));
    }
    // Runs after the skipTutorial settings, so a test can override them here.
    if (options.prepareProfile) {
        options.prepareProfile(profile());
    }
    frame(); // the scene enters the running scene
    ASSERT_NE(scene(), nullptr);
}

// Static, so that a test can work out the day before the game exists and use it inside
// prepareProfile.
int GameHarness::TodayYearDay(const Options& options)
{
    return engine::ManualClock(options.clockSeconds, options.clockMicroseconds).localDate(options.clockSeconds).yearDay;
}

bool GameHarness::inState(State state) const
{
    return scene()->GetFsm()->IsCurrentState(state);
}

void GameHarness::waitForPlayButton()
{
    ASSERT_TRUE(stepUntil([this] { return scene()->getPlayButton() != nullptr; }, 5.0f));
    step(0.5f); // the pulse has grown the button
}

// Works with and without a tutorial: if play opened no tutorial layer, the run must already be in
// its first phase.
void GameHarness::startRun()
{
    waitForPlayButton();
    tapNode(scene()->getPlayButton());
    frame();
    if (auto* tutorial = findChild<Bramblewick::TutorialLayer>()) {
        // The close button comes after the first loop of the pictures.
        ASSERT_TRUE(stepUntil([&] { return tutorial->getCloseButton() && tutorial->getCloseButton()->isVisible(); },
                              Bramblewick::TutorialLayer::kCycle + 1.0f));
        step(0.5f);
        tapNode(tutorial->getCloseButton());
        frame();
    }
    ASSERT_TRUE(inState(&SceneMainMenu::Run_Easy_State));
}

void GameHarness::refuseContinue()
{
    auto* page = findChild<Bramblewick::AdsRetryLayer>();
    ASSERT_NE(page, nullptr);
    step(1.0f); // the page has flown in
    tapNode(page->getCancelButton());
    frame();
    ASSERT_EQ(findChild<Bramblewick::AdsRetryLayer>(), nullptr);
}

void GameHarness::closeLuckWheel()
{
    auto* wheel = findChild<Bramblewick::BigLuckLayer>();
    ASSERT_NE(wheel, nullptr);
    step(1.0f); // popped in
    tapNode(wheel->getReturnButton());
    frame();
    ASSERT_EQ(findChild<Bramblewick::BigLuckLayer>(), nullptr);
}

// On the title the full walk is needed, tutorial included. Anywhere else the button must lead
// straight into the easy phase, so a page opened by the tap fails the last check.
void GameHarness::startRunFromAnyPlayButton()
{
    if (inState(&SceneMainMenu::Start_State)) {
        startRun();
        return;
    }
    ASSERT_NE(scene()->getPlayButton(), nullptr);
    step(1.0f); // grown from scale 0
    tapNode(scene()->getPlayButton());
    ASSERT_TRUE(inState(&SceneMainMenu::Run_Easy_State));
}

// The pointers are not retained: they are good only while the items stay in the scene, so fetch
// them again after stepping frames.
std::vector<Bramblewick::PhysicsDropCube*> GameHarness::dropItems() const
{
    std::vector<Bramblewick::PhysicsDropCube*> items;
    for (engine::Node* child : scene()->getChildren()) {
        if (auto* item = dynamic_cast<Bramblewick::PhysicsDropCube*>(child)) {
            items.push_back(item);
        }
    }
    return items;
}

// Takes the items already falling as seen and drops their kinds, so that the first later collect()
// reports new items only.
ThrowRecorder::ThrowRecorder(SceneMainMenu* scene) : m_scene(scene)
{
    collect();
}

// Gives back the one reference that collect() took for each recorded item.
ThrowRecorder::~ThrowRecorder()
{
    for (engine::Node* node : m_seen) {
        node->release();
    }
}

// The set answers whether an item was seen, the vector keeps the references to release. An item
// both added and removed between two calls is not reported, so collect after each throw.
std::vector<int> ThrowRecorder::collect()
{
    std::vector<int> kinds;
    for (engine::Node* child : m_scene->getChildren()) {
        auto* item = dynamic_cast<Bramblewick::PhysicsDropCube*>(child);
        if (!item || m_seenSet.count(child) != 0) {
            continue;
        }
        child->retain();
        m_seen.push_back(child);
        m_seenSet.insert(child);
        kinds.push_back(item->GetDetailTypeIndex());
    }
    return kinds;
}

} // namespace SceneTest
