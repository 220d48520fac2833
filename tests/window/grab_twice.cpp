// Two grabs of the top-left of the screen, SECONDS apart, each saved as a BMP
// and timed by the round trip of the grab itself: the X server copies the
// pixels while it answers, so the midpoint of the request is within a few
// milliseconds of the moment shown, however long a busy machine takes to
// start a screenshot program. Prints the two times in seconds. The corner is
// the screen's, or the one at X, Y (a window's, inside its frame).
// usage: grab_twice FIRST.bmp SECOND.bmp SECONDS [X Y]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <allegro.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// The debug text's four lines lie within this corner of the window.
constexpr int GRAB_W = 400;
constexpr int GRAB_H = 60;

double Now_Seconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// One colour channel of a pixel, scaled to 8 bits.
int Channel(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        shift++;
    const unsigned long top = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / top);
}

// Grabs the corner at (x, y) into a 24-bit bitmap; returns the grab's time, or -1.
double Grab(Display *display, int x, int y, BITMAP *into)
{
    const Window root = DefaultRootWindow(display);
    const double before = Now_Seconds();
    XImage *image = XGetImage(display, root, x, y, GRAB_W, GRAB_H, AllPlanes, ZPixmap);
    const double after = Now_Seconds();
    if (!image)
        return -1;
    const Visual *visual = DefaultVisual(display, DefaultScreen(display));
    for (int j = 0; j < GRAB_H; j++)
        for (int i = 0; i < GRAB_W; i++) {
            const unsigned long p = XGetPixel(image, i, j);
            putpixel(into, i, j, makecol24(Channel(p, visual->red_mask), Channel(p, visual->green_mask),
                                           Channel(p, visual->blue_mask)));
        }
    XDestroyImage(image);
    return (before + after) / 2;
}

}  // namespace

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
    BITMAP *first = create_bitmap(GRAB_W, GRAB_H);
    BITMAP *second = create_bitmap(GRAB_W, GRAB_H);
    const double t_first = Grab(display, x, y, first);
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[3])));
    const double t_second = Grab(display, x, y, second);
    if (t_first < 0 || t_second < 0 || save_bmp(argv[1], first, nullptr) || save_bmp(argv[2], second, nullptr))
        return 1;
    std::printf("%.4f %.4f\n", t_first, t_second);
    return 0;
}
END_OF_MAIN()
