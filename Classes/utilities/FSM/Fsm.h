#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Bramblewick {

typedef std::uint32_t UINT;

/// What a state function returns; nothing reads it, it documents what happened.
enum E_FsmStateResult {
    FSM_RESULT_UNHANDLED = 0, ///< the event code was none of the three below
    FSM_RESULT_HANDLED = 1,   ///< handled, the state stays
    FSM_RESULT_SWITCHED = 2,  ///< the state function has just switched the machine (update only)
};

/// Stops the program on a broken precondition of the state machine. These are programming errors: no
/// ordinary input reaches them, so continuing would only hide the fault.
[[noreturn]] inline void FsmFatalAssertion(const char* function, const char* expression)
{
    std::fprintf(stderr, "Assertion failed: Classes/utilities/FSM/Fsm.h, function %s: %s\n", function, expression);
    std::fflush(stderr);
    std::abort();
}

/// The member-function state machine every actor and the gameplay scene embed by value. A state is a member
/// function of the owner taking the event code; it does its entering, per-frame and leaving work itself.
template <class FsmOwner>
class Fsm {
public:
    typedef E_FsmStateResult (FsmOwner::*State)(int);

    static constexpr int Function_Update = 10000;      ///< one update tick of the current state
    static constexpr int Function_Constructor = 10001; ///< the state is being entered
    static constexpr int Function_Destructor = 10002;  ///< the state is being left

    Fsm() = default;

    /// Sets the owner and enters the initial state; called exactly once.
    void Init(FsmOwner* object, State initialState)
    {
        if (!(m_object == nullptr))
            FsmFatalAssertion("Init", "m_object == NULL");
        if (!object)
            FsmFatalAssertion("Init", "object");
        if (!initialState)
            FsmFatalAssertion("Init", "initialState");
        m_object = object;
        m_previousState = m_currentState = initialState;
        CallCurrentState(Function_Constructor);
    }

    /// One tick of the current state.
    E_FsmStateResult Update() { return CallCurrentState(Function_Update); }

    /// Leaves the current state, then enters newState (even when it is the current one).
    void SwitchState(State newState)
    {
        CallCurrentState(Function_Destructor);
        m_previousState = m_currentState;
        m_currentState = newState;
        CallCurrentState(Function_Constructor);
    }

    /// Calls the current state with the event; a virtual state dispatches on the owner's actual class.
    E_FsmStateResult CallCurrentState(UINT event)
    {
        if (!(m_object && m_currentState))
            FsmFatalAssertion("CallCurrentState", "m_object && m_currentState");
        return (m_object->*m_currentState)(static_cast<int>(event));
    }

    State GetCurrentState() const { return m_currentState; }
    State GetPreviousState() const { return m_previousState; }
    bool IsCurrentState(State state) const { return state == m_currentState; }

    /// Guard for a state function about to switch: switching is allowed only while handling an update.
    /// `caller` names the state function in the message (pass __func__).
    static void AssertSwitchFromUpdate(int functionName, const char* caller)
    {
        if (!(functionName != Function_Constructor && functionName != Function_Destructor))
            FsmFatalAssertion(caller, "__functionName != Fsm<FsmOwner>::Function_Constructor && "
                                      "__functionName != Fsm<FsmOwner>::Function_Destructor");
    }

private:
    FsmOwner* m_object = nullptr;
    State m_currentState = nullptr;
    State m_previousState = nullptr;
};

} // namespace Bramblewick

/// In a state function, before SwitchState: FSM_ASSERT_SWITCH_FROM_UPDATE(SceneMainMenu, event);
#define FSM_ASSERT_SWITCH_FROM_UPDATE(FsmOwnerType, event) \
    ::Bramblewick::Fsm<FsmOwnerType>::AssertSwitchFromUpdate((event), __func__)
