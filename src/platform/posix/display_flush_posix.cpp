// Sending to the X server: the library's X11 port keeps its connection in
// _xwin, and its input thread talks over it too.
#include "platform/display_flush.h"

#include <allegro.h>
#include <xalleg.h>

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
