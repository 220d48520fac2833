// The system's requests to end the game on Windows: a console's Ctrl+C,
// Ctrl+Break or its closing, a log-off or shut-down told to the console, and
// the session ending under the window (WM_ENDSESSION). The library installs
// no handler of its own for any of them. Each is noted; the game leaves its
// loop at the top of the next pass, releases everything and ends as after
// Escape, with 0. The window's close button is the library's own call.
#include "platform/end_request.h"

#include <atomic>
#include <cstdlib>

#include "platform/windows/window_messages.h"

namespace {

// How long a closed console, a log-off or a shut-down waits for the game to
// release everything: the system ends the process once the handler returns,
// and gives it five seconds at most.
constexpr DWORD RELEASE_GRACE_MS = 4000;

std::atomic<bool> Requested{false};

// Runs on a thread the system starts for it.
BOOL WINAPI Note_Console_Event(DWORD event)
{
    Requested.store(true);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        Sleep(RELEASE_GRACE_MS);   // the game's thread ends the process meanwhile
    return TRUE;
}

// Runs on the library's window thread, which must not wait here: the
// library's shutdown waits for that thread to close the window.
void Note_Session_End(UINT message, WPARAM ending)
{
    if (message == WM_ENDSESSION && ending)
        Requested.store(true);
}

}  // namespace

void Hold_End_Requests()
{
    // Nothing to hold: the library takes none of these requests itself.
}

void Take_End_Requests()
{
    SetConsoleCtrlHandler(Note_Console_Event, TRUE);
    Watch_Window_Messages(Note_Session_End);
}

void Give_Back_End_Requests()
{
    SetConsoleCtrlHandler(Note_Console_Event, FALSE);
}

bool End_Was_Requested()
{
    return Requested.load();
}

void End_As_Requested()
{
    // Windows tells no reason in how a program ended: it ends as after Escape.
    std::exit(0);
}
