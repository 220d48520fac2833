// Losing the display on Windows. A window there is only ever destroyed by
// its own thread, the library's window thread, and the library does it at
// shutdown once its screen driver is gone. A window destroyed while the
// screen driver still draws into it was closed by the system: the game ends
// at once with a reason, as it does when the X server goes on Linux, instead
// of drawing into a window that is no more.
#include "platform/display_loss.h"

#include <cstdio>

#include <io.h>

#include "platform/windows/window_messages.h"

namespace {

const char DISPLAY_LOST[] = "Vasteron ends: the window was closed by the system\n";

// Runs on the library's window thread, before the library's own handling.
void Watch_Window(UINT message, WPARAM)
{
    if (message == WM_DESTROY && win_gfx_driver) {
        const int written = _write(2, DISPLAY_LOST, sizeof DISPLAY_LOST - 1);
        (void)written;
        // No exit routine: the library's would wait for this very thread.
        _exit(255);   // -1, as every other failure of the game
    }
}

}  // namespace

void End_When_The_Display_Is_Lost()
{
    Watch_Window_Messages(Watch_Window);
}
