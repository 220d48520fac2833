// The window's names on X. The library has a call for the class; it sets
// only the title's Latin-1 form, and no process or machine, so those are set
// here through Xlib, under the library's lock: its input thread talks to the
// server too.
#include "platform/window_names.h"

#include <allegro.h>
#include <xalleg.h>
#include <X11/Xatom.h>
#include <unistd.h>

#include <cstring>

namespace {

// The instance and class names; the desktop entry's StartupWMClass is the class.
const char WINDOW_INSTANCE[] = "vasteron";
const char WINDOW_CLASS[] = "Vasteron";

}  // namespace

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
