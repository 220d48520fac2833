// The system's requests to end the game on POSIX systems: SIGTERM, SIGINT
// and SIGHUP. The handler only notes the signal; the game ends by it later,
// with the default action given back.
#include "platform/end_request.h"

#include <signal.h>
#include <unistd.h>

namespace {

constexpr int END_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

// The first request's signal; 0 while none came. It may land on any thread.
volatile sig_atomic_t Requested_By = 0;

// A signal ignored when the game started (nohup ignores SIGHUP, a shell
// SIGINT for a job it starts in the background) stays ignored.
bool Ignored_At_Start[sizeof END_SIGNALS / sizeof END_SIGNALS[0]];

void Note_End_Request(int signal_number)
{
    if (Requested_By == 0)
        Requested_By = signal_number;
}

sigset_t End_Signals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal_number : END_SIGNALS)
        sigaddset(&signals, signal_number);
    return signals;
}

void Set_Action(void (*handler)(int))
{
    struct sigaction action = {};
    sigemptyset(&action.sa_mask);
    // Calls the library makes on the way are restarted, not failed.
    action.sa_flags = SA_RESTART;
    for (unsigned i = 0; i < sizeof END_SIGNALS / sizeof END_SIGNALS[0]; i++) {
        action.sa_handler = Ignored_At_Start[i] ? SIG_IGN : handler;
        sigaction(END_SIGNALS[i], &action, nullptr);
    }
}

}  // namespace

void Hold_End_Requests()
{
    for (unsigned i = 0; i < sizeof END_SIGNALS / sizeof END_SIGNALS[0]; i++) {
        struct sigaction at_start;
        sigaction(END_SIGNALS[i], nullptr, &at_start);
        Ignored_At_Start[i] = at_start.sa_handler == SIG_IGN;
    }
    // The threads the library starts meanwhile inherit this, so they hold
    // the requests too and leave them to the game's thread.
    const sigset_t signals = End_Signals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void Take_End_Requests()
{
    Set_Action(Note_End_Request);
    const sigset_t signals = End_Signals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

void Give_Back_End_Requests()
{
    Set_Action(SIG_DFL);
}

bool End_Was_Requested()
{
    return Requested_By != 0;
}

void End_As_Requested()
{
    const int signal_number = Requested_By;
    Give_Back_End_Requests();
    sigset_t that_one;
    sigemptyset(&that_one);
    sigaddset(&that_one, signal_number);
    pthread_sigmask(SIG_UNBLOCK, &that_one, nullptr);
    raise(signal_number);
    // raise() does not come back from these signals' default action.
    _exit(128 + signal_number);
}
