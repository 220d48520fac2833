// Preloaded into the real game, and into the least start it is measured
// against, by scripts/startup_time.sh to stamp the moment the first frame is
// on screen, and the steps of the start-up on the way (a step the program
// never takes is logged as -1). Nothing of the program changes: every call
// goes on to the library unaltered.
//
// The copy of the back buffer to the screen only queues the picture for the
// X server (a shared-memory put); it is on screen once the next round trip to
// the server returns, from the frame loop's next retrace wait, from the
// library's own input thread, or, when the game flushes the queue, from a
// round trip this stamp makes right after the flush. That return is the stamp.
// The game copies the rows that differ from the screen, one blit a run; the
// first run's blit counts as the copy, and the rest follow within microseconds.
//
// Environment:
//   VASTERON_LAUNCHED_AT      wall time of the exec in seconds, "1734700000.123456"
//   VASTERON_FIRST_FRAME_LOG  file that receives one line: each step's name and
//                             milliseconds since the exec, then "depth <bits>" of
//                             the screen the game drew on
//   VASTERON_FIRST_FRAME_EXIT when set, the game ends right after the stamp
#include <allegro.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// The three calls of the X library that carry a picture to the server; only
// pointers pass through here, so its headers are not needed.
extern "C" {
using Display = struct _XDisplay;
int XShmPutImage(Display *, unsigned long, void *, void *, int, int, int, int, unsigned, unsigned, int);
int XPutImage(Display *, unsigned long, void *, void *, int, int, int, int, unsigned, unsigned);
int XSync(Display *, int);
int XFlush(Display *);
}

namespace {

// The steps, in the order the start-up passes them.
enum Step {
    LOADED,               // this library's constructor: the program is linked
    WINDOW_OPEN,          // set_gfx_mode returned
    DEVICES_IN,           // install_mouse returned, the last device
    FONT_LOAD,            // the library starts reading the font, the first file
    SHEETS_LOADED,        // the ten sheets are in: the first sprite is cut
    FIRST_RETRACE_WAIT,   // the first frame is drawn; the loop waits for the retrace (vsync(), or
                          // for a loop that counts the retraces itself, its first copy)
    FIRST_COPY,           // the back buffer is copied to the screen
    FIRST_FRAME,          // the server has the picture: it is on screen
    STEPS
};
constexpr const char *STEP_NAMES[STEPS] = {
    "loaded", "window_open", "devices_in", "font_load", "sheets_loaded", "first_retrace_wait", "first_copy",
    "first_frame",
};

// Wall time of each step's first passing, 0 until then.
std::atomic<double> step_at[STEPS];

std::atomic<bool> copying;        // inside the first copy of the back buffer
std::atomic<bool> frame_queued;   // that copy has put its picture in the X queue
std::atomic<bool> stamped;
std::atomic<int> screen_depth;

double Now()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Pass(Step step)
{
    double unset = 0;
    step_at[step].compare_exchange_strong(unset, Now());
}

// The launcher's time; a comma stands for the point under some locales.
double Launched_At()
{
    const char *text = std::getenv("VASTERON_LAUNCHED_AT");
    if (!text)
        return 0;
    char copy[64];
    std::snprintf(copy, sizeof copy, "%s", text);
    if (char *comma = std::strchr(copy, ','))
        *comma = '.';
    double seconds = static_cast<double>(std::strtoll(copy, nullptr, 10));
    if (const char *point = std::strchr(copy, '.')) {
        double scale = 0.1;
        for (const char *digit = point + 1; *digit >= '0' && *digit <= '9'; digit++, scale /= 10)
            seconds += (*digit - '0') * scale;
    }
    return seconds;
}

void Write_Log()
{
    const double launched = Launched_At();
    const char *path = std::getenv("VASTERON_FIRST_FRAME_LOG");
    if (!path || launched == 0)
        return;
    std::FILE *log = std::fopen(path, "w");
    if (!log)
        return;
    for (int step = 0; step < STEPS; step++) {
        const double at = step_at[step];
        std::fprintf(log, "%s%s %.3f", step ? " " : "", STEP_NAMES[step], at == 0 ? -1.0 : (at - launched) * 1000);
    }
    std::fprintf(log, " depth %d\n", screen_depth.load());
    std::fclose(log);
}

// The next definition of a call after this library's: the real one.
template <typename Function>
Function *Real(Function *, const char *name)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}
#define REAL(name) static auto *const real = Real(&name, #name)

__attribute__((constructor)) void Note_Loaded()
{
    Pass(LOADED);
}

void Note_Put()
{
    if (copying)
        frame_queued = true;
}

}  // namespace

extern "C" int set_gfx_mode(int card, int w, int h, int v_w, int v_h)
{
    REAL(set_gfx_mode);
    const int result = real(card, w, h, v_w, v_h);
    Pass(WINDOW_OPEN);
    return result;
}

extern "C" int install_mouse()
{
    REAL(install_mouse);
    const int result = real();
    Pass(DEVICES_IN);
    return result;
}

// The game reads each file's bytes itself and hands them to the library.
extern "C" BITMAP *load_pcx_pf(PACKFILE *file, RGB *palette)
{
    REAL(load_pcx_pf);
    Pass(FONT_LOAD);
    return real(file, palette);
}

extern "C" BITMAP *create_sub_bitmap(BITMAP *parent, int x, int y, int width, int height)
{
    REAL(create_sub_bitmap);
    Pass(SHEETS_LOADED);
    return real(parent, x, y, width, height);
}

extern "C" void vsync()
{
    REAL(vsync);
    Pass(FIRST_RETRACE_WAIT);
    real();
}

extern "C" void blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                     int width, int height)
{
    REAL(blit);
    // The back buffer is the one 815 x 615 bitmap of the game.
    const bool first_copy = step_at[FIRST_COPY] == 0 && dest == screen && source->w == 815 && source->h == 615;
    if (first_copy) {
        Pass(FIRST_RETRACE_WAIT);
        screen_depth = bitmap_color_depth(screen);
        copying = true;
    }
    real(source, dest, source_x, source_y, dest_x, dest_y, width, height);
    if (first_copy) {
        copying = false;
        Pass(FIRST_COPY);
    }
}

extern "C" int XShmPutImage(Display *display, unsigned long drawable, void *gc, void *image, int source_x,
                            int source_y, int dest_x, int dest_y, unsigned width, unsigned height,
                            int send_event)
{
    REAL(XShmPutImage);
    const int result = real(display, drawable, gc, image, source_x, source_y, dest_x, dest_y, width, height, send_event);
    Note_Put();
    return result;
}

extern "C" int XPutImage(Display *display, unsigned long drawable, void *gc, void *image, int source_x,
                         int source_y, int dest_x, int dest_y, unsigned width, unsigned height)
{
    REAL(XPutImage);
    const int result = real(display, drawable, gc, image, source_x, source_y, dest_x, dest_y, width, height);
    Note_Put();
    return result;
}

// The first round trip to the server once the picture is queued.
void Stamp_When_Shown(Display *display, bool synced)
{
    if (!frame_queued || stamped.exchange(true))
        return;
    // A flush only sends the picture; the round trip sees it taken.
    if (!synced) {
        static auto *const real_sync = Real(&XSync, "XSync");
        real_sync(display, 0);
    }
    Pass(FIRST_FRAME);
    Write_Log();
    if (std::getenv("VASTERON_FIRST_FRAME_EXIT"))
        _exit(0);
}

extern "C" int XSync(Display *display, int discard)
{
    REAL(XSync);
    const int result = real(display, discard);
    Stamp_When_Shown(display, true);
    return result;
}

// The game sends each frame to the server right after copying it.
extern "C" int XFlush(Display *display)
{
    REAL(XFlush);
    const int result = real(display);
    Stamp_When_Shown(display, false);
    return result;
}
