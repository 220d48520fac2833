// Losing the display. Xlib's own handler for a dead connection prints and
// calls exit(), whose exit routines shut the library down: that waits for
// the library's lock, which the thread that met the error may hold, or calls
// into the dead connection again. The game hung or aborted there. Its own
// handler for a request the server refused (the game's window destroyed
// under it) prints a dump and ends the same way. These handlers end the
// process without calling back into either.
#include "platform/display_loss.h"

#include <X11/Xlib.h>
#include <allegro.h>
#include <signal.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xalleg.h>

#include <atomic>
#include <cstdio>

namespace {

const char DISPLAY_LOST[] = "Vasteron ends: the connection to the display was lost\n";

std::atomic_flag Ending = ATOMIC_FLAG_INIT;

// May run on the library's input thread or the game's, even on both at once:
// only system calls, which take no lock and run no exit routine. The screen's
// shared memory is the one thing the system would keep after the process:
// it goes once the server lets go of it too.
[[noreturn]] void End_With(const char *line, size_t length)
{
    if (!Ending.test_and_set()) {
        const ssize_t written = write(STDERR_FILENO, line, length);
        (void)written;
        if (_xwin.use_shm)
            shmctl(_xwin.shminfo.shmid, IPC_RMID, nullptr);
        _exit(255);   // -1, as every other failure of the game
    }
    // The other thread is ending the process; Xlib must not see this return.
    for (;;)
        pause();
}

int Display_Lost(Display *)
{
    End_With(DISPLAY_LOST, sizeof DISPLAY_LOST - 1);
}

// The server refused a request. The game makes none that can fail while its
// window stands, so the window is gone, or the display is not fit to play on.
int Request_Refused(Display *, XErrorEvent *error)
{
    char line[160];
    int length;
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        length = std::snprintf(line, sizeof line, "Vasteron ends: its window was destroyed\n");
    else
        length = std::snprintf(line, sizeof line,
                               "Vasteron ends: the display refused a request (X error %d, request %d.%d)\n",
                               error->error_code, error->request_code, error->minor_code);
    End_With(line, static_cast<size_t>(length));
}

}  // namespace

void End_When_The_Display_Is_Lost()
{
    // A write to the dead connection raises SIGPIPE, which would kill the
    // game by a signal before Xlib could report the error.
    signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(Display_Lost);
    XSetErrorHandler(Request_Refused);
}
