#include "process/ShutdownSignals.h"

#include "GameSession.h"

#include <csignal>

namespace platform::desktop {

namespace {

constexpr int kShutdownSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may only set a flag of this type; the main thread looks at it between frames.
volatile std::sig_atomic_t s_requestedBy = 0;

extern "C" void RequestShutdown(int signal)
{
    if (s_requestedBy != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    s_requestedBy = signal;
}

} // namespace

void InstallShutdownSignals()
{
    struct sigaction action {};
    action.sa_handler = RequestShutdown;
    // A write the signal finds waiting (a line into a pipe nobody has emptied yet) goes on afterwards instead of
    // failing and losing the line: the request is looked at between frames anyway.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kShutdownSignals)
        sigaction(signal, &action, nullptr);
}

int ShutdownSignal()
{
    return s_requestedBy;
}

void ListenForShutdownSignals(GameSession& session)
{
    session.ListenForShutdown(InstallShutdownSignals, [] { return ShutdownSignal() != 0; });
}

} // namespace platform::desktop
