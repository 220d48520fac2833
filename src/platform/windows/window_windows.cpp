// The game's window on Windows, beyond what the library does: ending at once
// when the system closes it, the icon and names it carries from the program
// file, the one screen driver the library may open it with, the words for a
// desktop too small for it, and each frame sent at once, the keys the system
// says are up let go with it.
#include "platform/window.h"

#include <allegro.h>
#include <winalleg.h>
#include <io.h>

#include <cstdio>

#include "platform/windows/window_messages.h"

// Losing the display. A window there is only ever destroyed by its own
// thread, the library's window thread, and the library does it at shutdown
// once its screen driver is gone. A window destroyed while the screen driver
// still draws into it was closed by the system: the game ends at once with a
// reason, as it does when the X server goes on Linux, instead of drawing into
// a window that is no more.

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

// The icon: the game's emblem at every size of the icon theme, carried in the
// program file as the icon resource the library asks for by name
// ("allegro_icon") when it makes the window. Explorer shows the same icon for
// the program file.

void Set_Window_Icon()
{
    // Nothing to hand over: the resource is already in the program file.
}

// The names. The taskbar and the task manager know the window by the program
// file it belongs to, which carries the game's icon and name as resources,
// and by its process, which the system always knows; the library titles the
// window. There is nothing more to name.

void Set_Window_Class()
{
}

void Name_Window(const char *)
{
}

// The screen driver: the library's GDI driver alone, which keeps the screen
// in memory and sends the lines drawn into it to the window. Its DirectDraw
// drivers, which the library would try first, are left out: under Wine their
// wait for the retrace returns at once and the game ran unpaced, three to
// five times too fast; and their window thread and the game's can wait on
// each other at exit. The library's list of screen drivers, which
// set_gfx_mode() tries in turn:
BEGIN_GFX_DRIVER_LIST
    {GFX_GDI, &gfx_gdi, TRUE},
END_GFX_DRIVER_LIST

// The room on the desktop. Windows makes no window larger than the desktop
// with the frame of a window that can be sized (SM_CXMAXTRACK and
// SM_CYMAXTRACK), and a window for a drawing area of 800 x 600 with its
// title bar takes more than a desktop of 800 x 600, as at a display scale of
// 150 % on a screen of 1280 x 800. The desktop's size is the one the game
// sees, the screen's pixels over the scale, as Windows shows a program that
// does not know the scale.
bool Desktop_Too_Small(int width, int height, char *why, int size)
{
    RECT outer = {0, 0, width, height};
    const HWND window = win_get_window();
    const DWORD style = window ? static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) : WS_OVERLAPPEDWINDOW;
    if (!AdjustWindowRect(&outer, style, FALSE))
        return false;
    if (outer.right - outer.left <= GetSystemMetrics(SM_CXMAXTRACK) &&
        outer.bottom - outer.top <= GetSystemMetrics(SM_CYMAXTRACK))
        return false;
    std::snprintf(why, static_cast<std::size_t>(size),
                  "Vasteron cannot start: the desktop is %d x %d, too small for its %d x %d window and its "
                  "title bar; a smaller display scale (Settings, System, Display, Scale) gives it room",
                  GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), width, height);
    return true;
}

// The GDI driver would send each frame's lines on a timer tick of its own, up
// to 14 ms later; the game has it send them at once, right after the frame's
// copy. The keys the system says are up are let go with each frame: a key
// let go on the secure desktop of a UAC prompt, Ctrl+Alt+Del or Win+L never
// tells the game's window.
void Send_To_Display()
{
    if (gfx_driver == &gfx_gdi)
        win_gdi_send_now();
    win_let_go_of_keys_up();
}
