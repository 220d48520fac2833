// Two grabs of the top-left of the screen, SECONDS apart, each saved as a BMP
// and timed by the round trip of the grab itself: the X server copies the
// pixels while it answers, so the midpoint of the request is within a few
// milliseconds of the moment shown, however long a busy machine takes to
// start a screenshot program. Prints the two times in seconds. The corner is
// the screen's, or the one at X, Y (a window's, inside its frame).
// usage: grab_twice FIRST.bmp SECOND.bmp SECONDS [X Y]
#include <X11/Xlib.h>
#include <allegro.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "debug_corner.h"

int main(int argc, char **argv)
{
    if ((argc != 4 && argc != 6) || install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 2;
    const int x = argc == 6 ? std::atoi(argv[4]) : 0;
    const int y = argc == 6 ? std::atoi(argv[5]) : 0;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    set_color_depth(24);
    BITMAP *first = create_bitmap(CORNER_W, CORNER_H);
    BITMAP *second = create_bitmap(CORNER_W, CORNER_H);
    const Window root = DefaultRootWindow(display);
    const double t_first = Grab_Corner(display, root, x, y, first);
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[3])));
    const double t_second = Grab_Corner(display, root, x, y, second);
    if (t_first < 0 || t_second < 0 || save_bmp(argv[1], first, nullptr) || save_bmp(argv[2], second, nullptr))
        return 1;
    std::printf("%.4f %.4f\n", t_first, t_second);
    return 0;
}
END_OF_MAIN()
