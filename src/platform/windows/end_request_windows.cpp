// The system's requests to end the game on Windows. A window program has no
// console, so no Ctrl+C, Ctrl+Break or console closing ever reaches it, and
// the system tells console handlers of a log-off or a shut-down only in
// services. What reaches the game is the session ending under its window:
// WM_QUERYENDSESSION, which the library answers yes, then WM_ENDSESSION. It
// is noted; the game leaves its loop at the top of the next pass, releases
// everything and ends as after Escape, with 0. The system may end the process
// first: it need not wait once every window has answered. The window's close
// button is the library's own call.
#include "platform/end_request.h"

#include <atomic>
#include <cstdlib>

#include "platform/windows/window_messages.h"

namespace {

std::atomic<bool> Requested{false};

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
    Watch_Window_Messages(Note_Session_End);
}

void Give_Back_End_Requests()
{
    // Nothing to give back: once the loop is over nothing reads the note,
    // and a session ending while a message box waits ends the game as the
    // system ends every program.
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
