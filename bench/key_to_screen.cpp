// How long a key press takes to reach the screen: presses a map's key (2,
// the near map, unless told 3, the far map) and 1 in turn through the XTest
// extension, each switching the game (or the plain loop) between the flight
// view and the map, and times each press to the first Damage event on the
// window after which the window shows the other view. Prints each time, then
// "median <ms> p99 <ms>".
//   key_to_screen WINDOW_ID PRESSES [MAP_KEY]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

namespace {

// A point of the cockpit panel: lit in the flight view, black in the maps.
constexpr int PROBE_X = 400;
constexpr int PROBE_Y = 520;
constexpr int GIVE_UP_MS = 2000;

double Now_Ms()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

bool Shows_Flight_View(Display *display, Window window)
{
    XImage *image = XGetImage(display, window, PROBE_X, PROBE_Y, 1, 1, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "cannot read the window\n");
        std::exit(1);
    }
    const bool lit = XGetPixel(image, 0, 0) != 0;
    XDestroyImage(image);
    return lit;
}

void Press(Display *display, KeySym key, bool down)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), down, CurrentTime);
    XFlush(display);
}

void Sleep_Ms(double ms)
{
    const timespec pause{0, static_cast<long>(ms * 1e6)};
    nanosleep(&pause, nullptr);
}

// Waits for the next Damage event on the window; false after GIVE_UP_MS.
bool Next_Damage(Display *display, int damage_event, double since)
{
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damage_event + XDamageNotify)
                return true;
        }
        const int left = GIVE_UP_MS - static_cast<int>(Now_Ms() - since);
        if (left <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, left);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: key_to_screen WINDOW_ID PRESSES [MAP_KEY]\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int presses = std::atoi(argv[2]);
    const KeySym map_key = argc == 4 && argv[3][0] == '3' ? XK_3 : XK_2;
    Display *display = XOpenDisplay(nullptr);
    int damage_event, damage_error, xtest_event, xtest_error, major, minor;
    if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error) ||
        !XTestQueryExtension(display, &xtest_event, &xtest_error, &major, &minor)) {
        std::fprintf(stderr, "no display with the Damage and XTest extensions\n");
        return 1;
    }
    XDamageCreate(display, window, XDamageReportRawRectangles);

    std::mt19937 random(1);
    std::uniform_real_distribution<double> phase(0, 30);
    std::vector<double> times;
    for (int press = 0; press < presses; press++) {
        const bool was_flight = Shows_Flight_View(display, window);
        const KeySym key = was_flight ? map_key : XK_1;
        // A moment of no telling where in the frame the press falls.
        Sleep_Ms(20 + phase(random));
        XSync(display, False);
        while (XPending(display)) {
            XEvent stale;
            XNextEvent(display, &stale);
        }
        const double pressed = Now_Ms();
        Press(display, key, true);
        double shown = -1;
        while (shown < 0) {
            if (!Next_Damage(display, damage_event, pressed)) {
                std::fprintf(stderr, "press %d: the view did not change within %d ms\n", press, GIVE_UP_MS);
                return 1;
            }
            const double damaged = Now_Ms();
            if (Shows_Flight_View(display, window) != was_flight)
                shown = damaged;
        }
        Press(display, key, false);
        times.push_back(shown - pressed);
        std::printf("%.2f\n", shown - pressed);
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    // The nearest rank: of 50 presses, the slowest.
    const double p99 = times[static_cast<size_t>(std::ceil(0.99 * static_cast<double>(n))) - 1];
    std::printf("median %.2f p99 %.2f\n", median, p99);
    XCloseDisplay(display);
    return 0;
}
