// Sending to the X server: the library's X11 port keeps its connection in
// _xwin, and its input thread talks over it too.
#include "platform/display_flush.h"

#include <allegro.h>
#include <xalleg.h>

void Send_To_Display()
{
    if (!_xwin.display)
        return;
    // Under the library's lock: its input thread talks to the server too.
    XLOCK();
    XFlush(_xwin.display);
    XUNLOCK();
}
