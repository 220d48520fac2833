// The game's window on X, beyond what the library does: ending at once when
// the display is lost, the icon and the names of the window, and each frame
// sent to the server. The library's X11 port keeps its connection in _xwin,
// and its input thread talks over it too.
#include "platform/window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <allegro.h>
#include <signal.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xalleg.h>

#include <atomic>
#include <cstdio>
#include <cstring>

// The library's X11 window icon, in standard XPM form. Its header for the
// X11 port is not installed, so it is declared here as the manual gives it.
extern "C" void *allegro_icon;

// Losing the display. Xlib's own handler for a dead connection prints and
// calls exit(), whose exit routines shut the library down: that waits for
// the library's lock, which the thread that met the error may hold, or calls
// into the dead connection again. The game hung or aborted there. Its own
// handler for a request the server refused (the game's window destroyed
// under it) prints a dump and ends the same way. These handlers end the
// process without calling back into either.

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

// The game's emblem, which the artwork painter writes at build time as XPM
// data (vasteron.xpm in the build tree's icons/).
#include "vasteron.xpm"

// The instance and class names; the desktop entry's StartupWMClass is the class.
const char WINDOW_INSTANCE[] = "vasteron";
const char WINDOW_CLASS[] = "Vasteron";

}  // namespace

void End_When_The_Display_Is_Lost()
{
    // A write to the dead connection raises SIGPIPE, which would kill the
    // game by a signal before Xlib could report the error.
    signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(Display_Lost);
    XSetErrorHandler(Request_Refused);
}

void Set_Window_Icon()
{
    // The library only reads the strings; its pointer is not const.
    allegro_icon = const_cast<char **>(vasteron_xpm);
}

// The names. The library has a call for the class; it sets only the title's
// Latin-1 form, and no process or machine, so those are set here through
// Xlib, under the library's lock: its input thread talks to the server too.

void Set_Window_Class()
{
    xwin_set_window_name(WINDOW_INSTANCE, WINDOW_CLASS);
}

void Name_Window(const char *title)
{
    if (!_xwin.display)
        return;
    XLOCK();
    Display *const display = _xwin.display;
    const Window window = _xwin.wm_window;

    // Without the machine's name, a process id names no process.
    char machine[256] = "";
    if (gethostname(machine, sizeof machine - 1) == 0) {
        char *names[] = {machine};
        XTextProperty property;
        if (XStringListToTextProperty(names, 1, &property)) {
            XSetWMClientMachine(display, window, &property);
            XFree(property.value);
        }
        const long pid = getpid();
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char *>(&pid), 1);
    }
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(title), static_cast<int>(std::strlen(title)));
    XUNLOCK();
}

// The screen drivers are the library's own: on X it opens its windowed one,
// of any size: a screen smaller than the window shows part of it.

bool Desktop_Too_Small(int, int, char *, int)
{
    return false;
}

void Send_To_Display()
{
    if (!_xwin.display)
        return;
    // The X port's own handling of input, as its input thread runs it: under
    // the library's lock, a round trip to the server, which sends what waits
    // and brings back what the server sent meanwhile, and then every key,
    // pointer move and window message handed on. One round trip a frame
    // serves both, and the keys are in before the next frame reads them.
    _xwin_handle_input();
}
