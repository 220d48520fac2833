// Prints where the window titled TITLE lies on the desktop, as Windows
// places it, and the room it has there, each on a line of its own:
//   window LEFT TOP RIGHT BOTTOM     the window with its frame and title bar
//   drawing LEFT TOP RIGHT BOTTOM    its drawing area
//   work LEFT TOP RIGHT BOTTOM       the work area: the desktop less the taskbar
//   desktop WIDTH HEIGHT
// usage: window_place.exe TITLE  (exit status: 0 printed, 1 no such window)
#include <windows.h>

#include <cstdio>

#include "window_titled.h"

namespace {

void Print(const char *what, const RECT &box)
{
    std::printf("%s %ld %ld %ld %ld\n", what, box.left, box.top, box.right, box.bottom);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 1;
    const HWND window = Window_Titled(argv[1]);
    if (!window)
        return 1;
    RECT outer, drawing, work;
    GetWindowRect(window, &outer);
    GetClientRect(window, &drawing);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&drawing), 2);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    Print("window", outer);
    Print("drawing", drawing);
    Print("work", work);
    std::printf("desktop %d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return 0;
}
