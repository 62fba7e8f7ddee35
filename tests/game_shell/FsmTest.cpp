/*
 * Drives the state machine through an owner whose states append each enter, update and leave call
 * to a log, then compares whole logs, so a wrong order, a missing call and an extra call all show.
 * The log tests call Init with the owner and a starting state, go on with SwitchState, Update or a
 * raw event code, and may read back the current and previous state. The death tests at the end
 * break one precondition per block and match the text the program dies with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utilities/FSM/Fsm.h"

using namespace Bramblewick;

namespace {

/// An owner recording every call its states receive; B switches to A on update.
class Recorder {
public:
    virtual ~Recorder() = default;

    E_FsmStateResult A_State(int event) { return Record("A", event); }

    E_FsmStateResult B_State(int event)
    {
        // The update is logged before the switch because SwitchState runs the leave and enter
        // calls at once, inside this call. Logged afterwards, "B update" would land behind "A
        // enter".
        if (event == Fsm<Recorder>::Function_Update) {
            Record("B", event);
            FSM_ASSERT_SWITCH_FROM_UPDATE(Recorder, event);
            m_fsm.SwitchState(&Recorder::A_State);
            // By now A is already the current state although B's function is still running. This
            // result travels back through Update and tells its caller that the state changed.
            return FSM_RESULT_SWITCHED;
        }
        return Record("B", event);
    }

    virtual E_FsmStateResult Virtual_State(int event) { return Record("base", event); }

    /// Breaks the rule: switches while being entered.
    E_FsmStateResult SwitchOnEnter_State(int event)
    {
        // The death test enters this state through Init, so the event is Function_Constructor, the
        // assertion fires and the switch below is not reached.
        FSM_ASSERT_SWITCH_FROM_UPDATE(Recorder, event);
        m_fsm.SwitchState(&Recorder::A_State);
        return FSM_RESULT_SWITCHED;
    }

    E_FsmStateResult Record(const char* state, int event)
    {
        switch (event) {
        case Fsm<Recorder>::Function_Constructor:
            m_log.push_back(std::string(state) + " enter");
            return FSM_RESULT_HANDLED;
        case Fsm<Recorder>::Function_Update:
            m_log.push_back(std::string(state) + " update");
            return FSM_RESULT_HANDLED;
        case Fsm<Recorder>::Function_Destructor:
            m_log.push_back(std::string(state) + " leave");
            return FSM_RESULT_HANDLED;
        // Codes other than the three above leave the log untouched, which the test with code 5
        // relies on.
        default:
            return FSM_RESULT_UNHANDLED;
        }
    }

    Fsm<Recorder> m_fsm;
    std::vector<std::string> m_log;
};

class Derived : public Recorder {
public:
    // The different label shows in the log which body ran.
    E_FsmStateResult Virtual_State(int event) override { return Record("derived", event); }
};

using Log = std::vector<std::string>;

} // namespace

TEST(Fsm, InitEntersTheInitialStateOnceAndMakesItPrevious)
{
    Recorder owner;
    owner.m_fsm.Init(&owner, &Recorder::A_State);
    EXPECT_EQ(owner.m_log, (Log{"A enter"}));
    EXPECT_TRUE(owner.m_fsm.IsCurrentState(&Recorder::A_State));
    // After Init there is no earlier state, so the previous state equals the current one rather
    // than being null.
    EXPECT_EQ(owner.m_fsm.GetPreviousState(), owner.m_fsm.GetCurrentState());
}

TEST(Fsm, SwitchLeavesTheOldStateBeforeEnteringTheNew)
{
    Recorder owner;
    owner.m_fsm.Init(&owner, &Recorder::A_State);
    owner.m_fsm.SwitchState(&Recorder::B_State);
    EXPECT_EQ(owner.m_log, (Log{"A enter", "A leave", "B enter"}));
    EXPECT_TRUE(owner.m_fsm.GetPreviousState() == &Recorder::A_State);
    EXPECT_TRUE(owner.m_fsm.GetCurrentState() == &Recorder::B_State);
}

TEST(Fsm, SwitchToTheCurrentStateLeavesAndEntersItAgain)
{
    Recorder owner;
    owner.m_fsm.Init(&owner, &Recorder::B_State);
    owner.m_fsm.SwitchState(&Recorder::A_State);
    // A switch to the same state is not skipped: A is left and entered again, and the previous
    // state becomes A, so B is no longer remembered.
    owner.m_fsm.SwitchState(&Recorder::A_State);
    EXPECT_EQ(owner.m_log, (Log{"B enter", "B leave", "A enter", "A leave", "A enter"}));
    EXPECT_TRUE(owner.m_fsm.GetPreviousState() == &Recorder::A_State);
}

TEST(Fsm, SwitchFromAnUpdateReturnsAfterTheNewStateWasEntered)
{
    Recorder owner;
    owner.m_fsm.Init(&owner, &Recorder::B_State);
    EXPECT_EQ(owner.m_fsm.Update(), FSM_RESULT_SWITCHED);
    EXPECT_EQ(owner.m_log, (Log{"B enter", "B update", "B leave", "A enter"}));
    EXPECT_EQ(owner.m_fsm.Update(), FSM_RESULT_HANDLED);
    EXPECT_EQ(owner.m_log.back(), "A update");
}

TEST(Fsm, UnknownEventCodeIsUnhandledAndDoesNothing)
{
    Recorder owner;
    owner.m_fsm.Init(&owner, &Recorder::A_State);
    EXPECT_EQ(owner.m_fsm.CallCurrentState(5), FSM_RESULT_UNHANDLED);
    EXPECT_EQ(owner.m_log, (Log{"A enter"}));
}

TEST(Fsm, VirtualStateDispatchesToTheOverride)
{
    Derived owner;
    // The pointer names the base method, but a call through a pointer to a virtual member picks
    // the override of the actual object.
    owner.m_fsm.Init(&owner, &Recorder::Virtual_State);
    owner.m_fsm.Update();
    EXPECT_EQ(owner.m_log, (Log{"derived enter", "derived update"}));
    EXPECT_TRUE(owner.m_fsm.IsCurrentState(&Recorder::Virtual_State));
}

TEST(FsmDeathTest, BrokenPreconditionsStopTheProgramNamingFileFunctionAndExpression)
{
    // In this style the child process starts the test binary afresh instead of only forking, which
    // stays reliable when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Recorder owner;
            owner.m_fsm.Update();
        },
        "Classes/utilities/FSM/Fsm.*CallCurrentState.*m_object && m_currentState");
    EXPECT_DEATH(
        {
            Recorder owner;
            owner.m_fsm.Init(&owner, &Recorder::A_State);
            owner.m_fsm.Init(&owner, &Recorder::A_State);
        },
        "Classes/utilities/FSM/Fsm.*Init.*m_object == NULL");
    EXPECT_DEATH(
        {
            Fsm<Recorder> fsm;
            fsm.Init(nullptr, &Recorder::A_State);
        },
        "Classes/utilities/FSM/Fsm.*Init.*: object");
    EXPECT_DEATH(
        {
            Recorder owner;
            owner.m_fsm.Init(&owner, nullptr);
        },
        "Classes/utilities/FSM/Fsm.*Init.*: initialState");
    // The macro expands inside the state, so the message names SwitchOnEnter_State and not Init.
    EXPECT_DEATH(
        {
            Recorder owner;
            owner.m_fsm.Init(&owner, &Recorder::SwitchOnEnter_State);
        },
        "Classes/utilities/FSM/Fsm.*SwitchOnEnter_State.*__functionName != "
        "Fsm<FsmOwner>::Function_Constructor && __functionName != Fsm<FsmOwner>::Function_Destructor");
}
