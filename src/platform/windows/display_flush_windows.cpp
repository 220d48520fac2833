// The display on Windows: the library's GDI driver, which keeps the screen
// in memory and sends the lines drawn into it to the window; the game has it
// send each frame's at once, right after the frame's copy, instead of on a
// timer tick of its own up to 14 ms later. Its DirectDraw drivers, which the
// library would try first, are left out: under Wine their wait for the
// retrace returns at once and the game ran unpaced, three to five times too
// fast; and their window thread and the game's can wait on each other at
// exit.
#include "platform/display_flush.h"

#include <allegro.h>
#include <winalleg.h>

// The library's list of screen drivers, which set_gfx_mode() tries in turn.
BEGIN_GFX_DRIVER_LIST
    {GFX_GDI, &gfx_gdi, TRUE},
END_GFX_DRIVER_LIST

void Send_To_Display()
{
    if (gfx_driver == &gfx_gdi)
        win_gdi_send_now();
}
