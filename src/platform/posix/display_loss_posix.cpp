// Losing the display. Xlib's own handler for a dead connection prints and
// calls exit(), whose exit routines shut the library down: that waits for
// the library's lock, which the thread that met the error may hold, or calls
// into the dead connection again. The game hung or aborted there. This
// handler ends the process without calling back into either.
#include "platform/display_loss.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace {

const char DISPLAY_LOST[] = "Vasteron ends: the connection to the display was lost\n";

std::atomic_flag Ending = ATOMIC_FLAG_INIT;

// May run on the library's input thread or the game's, even on both at once:
// only write() and _exit(), which take no lock and run no exit routine.
int Display_Lost(Display *)
{
    if (!Ending.test_and_set()) {
        const ssize_t written = write(STDERR_FILENO, DISPLAY_LOST, sizeof DISPLAY_LOST - 1);
        (void)written;
        _exit(255);   // -1, as every other failure of the game
    }
    // The other thread is ending the process; Xlib must not see this return.
    for (;;)
        pause();
}

}  // namespace

void End_When_The_Display_Is_Lost()
{
    // A write to the dead connection raises SIGPIPE, which would kill the
    // game by a signal before Xlib could report the error.
    signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(Display_Lost);
}
