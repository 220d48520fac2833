// Preloaded into the game or the plain loop by scripts/frame_cpu.sh to time a
// run of frames. A frame is counted at its first copy to the screen: the
// plain loop copies the whole frame in one blit, the game the runs of rows
// that changed, one blit a run from the top down, within microseconds. So a
// copy that starts no lower than the last one, or comes 2 ms or more after
// it, begins a new frame. After a warm-up the process's time on every thread is read, and
// again once the frames are done, when one line goes to the log and the
// process ends. Every call goes on to the library unaltered.
//
// Environment:
//   VASTERON_CPU_LOG        file that receives the line: "frames <n> cpu_ms <ms> wall_ms <ms>
//                           server_ms <ms> long_intervals <n> max_interval_ms <ms>"; server_ms is
//                           -1 without a server to watch; an interval between two counted frames is
//                           long over 1.5 retrace periods
//   VASTERON_CPU_WARM_UP    frames before the count starts (default 70)
//   VASTERON_CPU_FRAMES     frames counted (default 350)
//   VASTERON_SERVER_PID     the X server's process, whose time is read at the same moments
#include <allegro.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr double SAME_FRAME_MS = 2;

// The library's retraces in a window come 70 times a second.
constexpr double RETRACE_PERIOD_MS = 1000.0 / 70;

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

// The server's time on the processor in milliseconds, from its utime and
// stime in clock ticks; -1 when there is none to read.
double Server_Ms()
{
    const long pid = Setting("VASTERON_SERVER_PID", 0);
    if (pid <= 0)
        return -1;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    std::FILE *stat = std::fopen(path, "r");
    if (!stat)
        return -1;
    unsigned long user = 0, system = 0;
    // Fields 14 and 15, after the name in parentheses (which has no spaces for Xvfb).
    const int read = std::fscanf(stat, "%*d %*s %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system);
    std::fclose(stat);
    if (read != 2)
        return -1;
    return static_cast<double>(user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long frames_seen;
bool copied_any;
int last_copy_row;
double last_copy_at;
double last_frame_at;
double cpu_at_start, wall_at_start, server_at_start;
long long_intervals;
double longest_interval;

// A copy of rows from `row` down to the screen.
void Note_Copy(int row)
{
    const double now = Ms_Of(CLOCK_MONOTONIC);
    const bool new_frame = !copied_any || row <= last_copy_row || now - last_copy_at >= SAME_FRAME_MS;
    copied_any = true;
    last_copy_row = row;
    last_copy_at = now;
    if (!new_frame)
        return;

    static const long warm_up = Setting("VASTERON_CPU_WARM_UP", 70);
    static const long frames = Setting("VASTERON_CPU_FRAMES", 350);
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
        wall_at_start = now;
        server_at_start = Server_Ms();
    }
    if (frames_seen == warm_up + frames) {
        const double cpu = Ms_Of(CLOCK_PROCESS_CPUTIME_ID) - cpu_at_start;
        const double wall = now - wall_at_start;
        const double server_now = Server_Ms();
        const double server = server_at_start < 0 || server_now < 0 ? -1 : server_now - server_at_start;
        if (const char *path = std::getenv("VASTERON_CPU_LOG"))
            if (std::FILE *log = std::fopen(path, "w")) {
                std::fprintf(log, "frames %ld cpu_ms %.3f wall_ms %.3f server_ms %.1f long_intervals %ld max_interval_ms %.2f\n",
                             frames, cpu, wall, server, long_intervals, longest_interval);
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
        Note_Copy(source_y);
    real(source, dest, source_x, source_y, dest_x, dest_y, width, height);
}
