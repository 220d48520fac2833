// Preloaded into the game or the plain loop by scripts/frame_cpu.sh to time a
// run of frames. A frame is counted at its first copy to the screen: the
// plain loop copies the whole frame in one blit, the game the boxes drawn
// again, one blit a box, in order of their tops and from left to right along
// one top, within microseconds. So a copy that starts no further down and
// right than the last one, or comes half a retrace period or more after it,
// begins a new frame. On a busy machine the game's thread may be put aside
// for a few milliseconds between two boxes of one frame: a shorter gap would
// count that frame twice, and a count over 70 frames a second would hide a
// frame missed.
// After a warm-up the processor time of every thread of the process and of
// the X server is read, and again once the frames are done, when one line
// goes to the log and the process ends. Every call goes on to the library
// unaltered.
//
// Environment:
//   VASTERON_CPU_LOG        file that receives the line:
//                           "frames <n> cpu_ms <ms> wall_ms <ms> server_ms <ms> long_intervals <n>
//                            max_interval_ms <ms> game_ms <ms> input_ms <ms> timer_ms <ms>
//                            input_wakes <n> timer_wakes <n> copies <n> copied_pixels <n>"
//                           cpu_ms is the whole process; game_ms its own thread, the one that copies
//                           to the screen; input_ms and timer_ms the library's input thread and timer
//                           thread (the first and the second it starts), with how often each woke;
//                           copies and copied_pixels count the blits to the screen and their pixels;
//                           server_ms is -1 without a server to watch; an interval between two
//                           counted frames is long over 1.5 retrace periods
//   VASTERON_CPU_WARM_UP    frames before the count starts (default 70)
//   VASTERON_CPU_FRAMES     frames counted (default 350)
//   VASTERON_SERVER_PID     the X server's process, whose time is read at the same moments
#include <allegro.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// The library's retraces in a window come 70 times a second.
constexpr double RETRACE_PERIOD_MS = 1000.0 / 70;

constexpr double SAME_FRAME_MS = RETRACE_PERIOD_MS / 2;

long Setting(const char *name, long fallback)
{
    const char *text = std::getenv(name);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

double Ms_Of(clockid_t clock)
{
    timespec t;
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The whole of a small file of /proc, or an empty text.
void Read_Proc(const char *path, char *text, std::size_t size)
{
    text[0] = '\0';
    const int fd = open(path, O_RDONLY);
    if (fd < 0)
        return;
    const ssize_t got = read(fd, text, size - 1);
    close(fd);
    text[got > 0 ? got : 0] = '\0';
}

// A thread's time on the processor in ms, to the nanosecond: the first field
// of its schedstat. -1 when it cannot be read.
double Thread_Ms(const char *task_dir)
{
    char path[128], text[256];
    std::snprintf(path, sizeof path, "%s/schedstat", task_dir);
    Read_Proc(path, text, sizeof text);
    return text[0] ? std::strtod(text, nullptr) * 1e-6 : -1;
}

// How often a thread has gone to sleep of its own accord: each is a wake-up.
long Thread_Wakes(const char *task_dir)
{
    char path[128], text[2048];
    std::snprintf(path, sizeof path, "%s/status", task_dir);
    Read_Proc(path, text, sizeof text);
    const char *field = std::strstr(text, "voluntary_ctxt_switches:");
    return field ? std::strtol(field + std::strlen("voluntary_ctxt_switches:"), nullptr, 10) : -1;
}

// The threads of a process by id, lowest first, at most `most`; returns how many.
int Thread_Ids(long pid, long *ids, int most)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/task", pid);
    DIR *dir = opendir(path);
    if (!dir)
        return 0;
    int n = 0;
    while (dirent *entry = readdir(dir))
        if (entry->d_name[0] != '.' && n < most)
            ids[n++] = std::strtol(entry->d_name, nullptr, 10);
    closedir(dir);
    std::sort(ids, ids + n);
    return n;
}

// The time of every thread of a process summed, in ms; -1 when none.
double Process_Ms(long pid)
{
    long ids[64];
    const int n = Thread_Ids(pid, ids, 64);
    double sum = 0;
    for (int i = 0; i < n; i++) {
        char dir[64];
        std::snprintf(dir, sizeof dir, "/proc/%ld/task/%ld", pid, ids[i]);
        const double ms = Thread_Ms(dir);
        if (ms >= 0)
            sum += ms;
    }
    return n ? sum : -1;
}

// The library's two threads beside the game's own: the input thread that
// allegro_init starts, then the timer thread of install_timer. Helper
// threads of the loading have ended before the first frame.
struct Library_Threads {
    double input_ms = -1, timer_ms = -1;
    long input_wakes = -1, timer_wakes = -1;
};

Library_Threads Read_Library_Threads()
{
    Library_Threads threads;
    const long self = getpid();
    long ids[64];
    const int n = Thread_Ids(self, ids, 64);
    int found = 0;
    for (int i = 0; i < n && found < 2; i++) {
        if (ids[i] == self)
            continue;
        char dir[64];
        std::snprintf(dir, sizeof dir, "/proc/%ld/task/%ld", self, ids[i]);
        if (found++ == 0) {
            threads.input_ms = Thread_Ms(dir);
            threads.input_wakes = Thread_Wakes(dir);
        } else {
            threads.timer_ms = Thread_Ms(dir);
            threads.timer_wakes = Thread_Wakes(dir);
        }
    }
    return threads;
}

long frames_seen;
bool copied_any;
int last_copy_x, last_copy_y;
double last_copy_at;
double last_frame_at;
double cpu_at_start, wall_at_start, server_at_start, game_at_start;
Library_Threads library_at_start;
long long_intervals;
double longest_interval;
long copies, copied_pixels;   // over the frames counted

double Difference(double then, double now)
{
    return then < 0 || now < 0 ? -1 : now - then;
}

// A copy to the screen of a w x h box whose top-left corner is (x, y).
void Note_Copy(int x, int y, int w, int h)
{
    const double now = Ms_Of(CLOCK_MONOTONIC);
    const bool further = y > last_copy_y || (y == last_copy_y && x > last_copy_x);
    const bool new_frame = !copied_any || !further || now - last_copy_at >= SAME_FRAME_MS;
    copied_any = true;
    copies++;
    copied_pixels += static_cast<long>(w) * h;
    last_copy_x = x;
    last_copy_y = y;
    last_copy_at = now;
    if (!new_frame)
        return;

    static const long warm_up = Setting("VASTERON_CPU_WARM_UP", 70);
    static const long frames = Setting("VASTERON_CPU_FRAMES", 350);
    static const long server_pid = Setting("VASTERON_SERVER_PID", 0);
    if (frames_seen > warm_up) {
        const double interval = now - last_frame_at;
        if (interval > 1.5 * RETRACE_PERIOD_MS)
            long_intervals++;
        if (interval > longest_interval)
            longest_interval = interval;
    }
    last_frame_at = now;

    if (frames_seen == warm_up) {
        cpu_at_start = Ms_Of(CLOCK_PROCESS_CPUTIME_ID);
        game_at_start = Ms_Of(CLOCK_THREAD_CPUTIME_ID);
        library_at_start = Read_Library_Threads();
        wall_at_start = now;
        server_at_start = server_pid > 0 ? Process_Ms(server_pid) : -1;
        copies = 1;
        copied_pixels = static_cast<long>(w) * h;
    }
    if (frames_seen == warm_up + frames) {
        const double cpu = Ms_Of(CLOCK_PROCESS_CPUTIME_ID) - cpu_at_start;
        const double game = Ms_Of(CLOCK_THREAD_CPUTIME_ID) - game_at_start;
        const Library_Threads library = Read_Library_Threads();
        const double wall = now - wall_at_start;
        const double server = Difference(server_at_start, server_pid > 0 ? Process_Ms(server_pid) : -1);
        const auto wakes = [](long then, long now_) { return then < 0 || now_ < 0 ? -1 : now_ - then; };
        if (const char *path = std::getenv("VASTERON_CPU_LOG"))
            if (std::FILE *log = std::fopen(path, "w")) {
                std::fprintf(log,
                             "frames %ld cpu_ms %.3f wall_ms %.3f server_ms %.3f long_intervals %ld "
                             "max_interval_ms %.2f game_ms %.3f input_ms %.3f timer_ms %.3f input_wakes %ld "
                             "timer_wakes %ld copies %ld copied_pixels %ld\n",
                             frames, cpu, wall, server, long_intervals, longest_interval, game,
                             Difference(library_at_start.input_ms, library.input_ms),
                             Difference(library_at_start.timer_ms, library.timer_ms),
                             wakes(library_at_start.input_wakes, library.input_wakes),
                             wakes(library_at_start.timer_wakes, library.timer_wakes), copies - 1,
                             copied_pixels - static_cast<long>(w) * h);
                std::fclose(log);
            }
        _exit(0);
    }
    frames_seen++;
}

}  // namespace

extern "C" void blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                     int width, int height)
{
    static auto *const real = reinterpret_cast<void (*)(BITMAP *, BITMAP *, int, int, int, int, int, int)>(
        dlsym(RTLD_NEXT, "blit"));
    if (dest == screen)
        Note_Copy(dest_x, dest_y, width, height);
    real(source, dest, source_x, source_y, dest_x, dest_y, width, height);
}

// For measuring how often the library's input thread wakes against how late
// a key comes: VASTERON_INPUT_SLACK_NS, when set, replaces the timer slack the
// game lends that thread at start-up (any slack over a tenth of a millisecond;
// the slack the game gives back to its own thread is less).
extern "C" int prctl(int option, ...)
{
    static auto *const real = reinterpret_cast<int (*)(int, unsigned long, unsigned long, unsigned long, unsigned long)>(
        dlsym(RTLD_NEXT, "prctl"));
    va_list args;
    va_start(args, option);
    unsigned long a = va_arg(args, unsigned long), b = va_arg(args, unsigned long);
    unsigned long c = va_arg(args, unsigned long), d = va_arg(args, unsigned long);
    va_end(args);
    if (option == PR_SET_TIMERSLACK && a > 100000)
        if (const char *slack = std::getenv("VASTERON_INPUT_SLACK_NS"))
            a = std::strtoul(slack, nullptr, 10);
    return real(option, a, b, c, d);
}
