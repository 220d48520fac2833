// Has the window titled TITLE paint small parts of itself again and again,
// for SECONDS: a box of 8 x 8 pixels a millisecond, in turn across its
// drawing area, as another window dragged over it or a screen reader's
// highlight would, each box handled by its window thread's paint while the
// game's thread goes on sending its frames.
// usage: invalidate.exe TITLE SECONDS  (exit status: 0 done, 1 no such window)
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "window_titled.h"

int main(int argc, char **argv)
{
    if (argc != 3)
        return 1;
    const HWND window = Window_Titled(argv[1]);
    if (!window)
        return 1;
    const DWORD ms = static_cast<DWORD>(std::atoi(argv[2]) * 1000);
    const DWORD since = GetTickCount();
    for (int box = 0; GetTickCount() - since < ms; box++) {
        const int x = (box * 8) % 800, y = (box / 100 * 8) % 600;
        const RECT part = {x, y, x + 8, y + 8};
        InvalidateRect(window, &part, FALSE);
        Sleep(1);
    }
    return 0;
}
