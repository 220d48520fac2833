// How many frames a key takes to reach the screen, counted on the game's
// own frame counter: presses Up through the XTest extension, PRESSES times,
// and finds for each press the first frame that the key sped up. A key that
// goes down while frame m is on the screen is in the game by the end of the
// round trip that follows the copy of frame m + 1, whatever the time: so
// frame m + 2 at the latest shows it. The verdict is counted in frames,
// never timed, so a busy machine makes it slower and nothing else; only the
// waits for a reading have a bound in seconds.
// Prints a line a press; exits 1 when a press came in later, 2 when the
// window could not be read.
// usage: key_frames WINDOW_ID FONT.pcx PRESSES
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <allegro.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "debug_corner.h"

namespace {

// Up adds this to the velocity in every frame that sees it held.
constexpr double SPEED_STEP = 0.125;
// The frame after the one on the screen, and the one after that.
constexpr long MOST_FRAMES_LATE = 2;
// How long a reading, or a change of the velocity, may be awaited: some
// seven hundred frames of the game.
constexpr double GIVE_UP_SECONDS = 10;

Display *display;
Window window;
FONT *game_font;
BITMAP *corner;

struct Debug_Reading {
    long frame;
    double velocity;
};

[[noreturn]] void Unreadable(const char *what)
{
    std::fprintf(stderr, "key_frames: %s\n", what);
    std::exit(2);
}

// The frame count and the velocity of one grab of the corner; false when a
// line could not be read, as while the window is covered.
bool Read_Corner(Debug_Reading &reading)
{
    std::string frame, velocity;
    if (Grab_Corner(display, window, 0, 0, corner) < 0 || !Read_Debug_Number(corner, game_font, 1, frame) ||
        !Read_Debug_Number(corner, game_font, 2, velocity))
        return false;
    reading = {std::atol(frame.c_str()), std::atof(velocity.c_str())};
    return true;
}

void Pause()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// The first reading after this moment; gives up after GIVE_UP_SECONDS.
Debug_Reading Next_Reading()
{
    const double since = Now_Seconds();
    Debug_Reading reading;
    while (!Read_Corner(reading)) {
        if (Now_Seconds() - since > GIVE_UP_SECONDS)
            Unreadable("the debug text cannot be read off the window");
        Pause();
    }
    return reading;
}

// The velocity once the game has seen the keys let go: the same in two
// frames one after the other.
double Steady_Velocity()
{
    const double since = Now_Seconds();
    Debug_Reading last = Next_Reading();
    for (;;) {
        const Debug_Reading now = Next_Reading();
        if (now.frame > last.frame && now.velocity == last.velocity)
            return now.velocity;
        if (Now_Seconds() - since > GIVE_UP_SECONDS)
            Unreadable("the velocity never held still with no key down");
        last = now;
        Pause();
    }
}

void Press_Up(bool down)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Up), down, CurrentTime);
}

// The first frame that saw Up, held since, as a reading with the key down
// shows it: each frame that saw it added one step to `before`. Two readings
// one after the other must agree, so that a grab taken midway through a
// frame's copy, the count of one frame and the velocity of another, cannot
// pass for one.
bool First_Frame_Seen(double before, long shown_at_press, long &first)
{
    const double since = Now_Seconds();
    long last = -1;
    for (;;) {
        const Debug_Reading now = Next_Reading();
        const double steps = (now.velocity - before) / SPEED_STEP;
        if (steps >= 1) {
            const long seen = now.frame - std::lround(steps) + 1;
            if (seen == last) {
                first = seen;
                return true;
            }
            last = seen;
        } else if (now.frame > shown_at_press + MOST_FRAMES_LATE) {
            first = now.frame + 1;   // no sooner than the next
            return false;
        }
        if (Now_Seconds() - since > GIVE_UP_SECONDS)
            Unreadable("the velocity never changed with Up held");
        Pause();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 2;
    window = std::strtoul(argv[1], nullptr, 0);
    const int presses = std::atoi(argv[3]);
    display = XOpenDisplay(nullptr);
    int xtest_event, xtest_error, major, minor;
    if (!display || !XTestQueryExtension(display, &xtest_event, &xtest_error, &major, &minor))
        Unreadable("no display with the XTest extension");
    set_color_depth(24);
    PALETTE palette;
    game_font = load_font(argv[2], palette, NULL);
    corner = create_bitmap_ex(24, CORNER_W, CORNER_H);
    if (!game_font || !corner || presses < 1)
        return 2;

    int late = 0;
    for (int press = 1; press <= presses; press++) {
        const double before = Steady_Velocity();
        // The press and the first grab go to the server in one write, one
        // after the other: the grab shows the frame on the screen as the key
        // went down.
        Press_Up(true);
        const Debug_Reading at_press = Next_Reading();
        long first = 0;
        const bool seen = First_Frame_Seen(before, at_press.frame, first);
        Press_Up(false);
        XSync(display, False);
        if (!seen) {
            late++;
            std::printf("press %d: Up went down on frame %ld, and frame %ld had not seen it yet\n", press,
                        at_press.frame, first - 1);
        } else if (first > at_press.frame + MOST_FRAMES_LATE) {
            late++;
            std::printf("press %d: Up went down on frame %ld, and frame %ld was the first to see it\n", press,
                        at_press.frame, first);
        } else {
            std::printf("press %d: Up went down on frame %ld, and frame %ld was the first to see it\n", press,
                        at_press.frame, first);
        }
    }
    XCloseDisplay(display);
    if (late) {
        std::printf("%d of %d presses reached the screen more than %ld frames after the frame they went down on\n",
                    late, presses, MOST_FRAMES_LATE);
        return 1;
    }
    std::printf("every press of %d reached the screen within %ld frames\n", presses, MOST_FRAMES_LATE);
    return 0;
}
END_OF_MAIN()
