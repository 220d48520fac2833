// Preloaded into the game or the plain loop by scripts/frame_cpu.sh to take
// the processor time of a run of frames. Both wait for the retrace once a
// frame with vsync(), which is counted here; after a warm-up the process's
// time on every thread is read, and again once the frames are done, when one
// line goes to the log and the process ends. Every call goes on to the
// library unaltered.
//
// Environment:
//   VASTERON_CPU_LOG        file that receives the line: "frames <n> cpu_ms <ms> wall_ms <ms>
//                           server_ms <ms>"; server_ms is -1 without a server to watch
//   VASTERON_CPU_WARM_UP    frames before the count starts (default 70)
//   VASTERON_CPU_FRAMES     frames counted (default 350)
//   VASTERON_SERVER_PID     the X server's process, whose time is read at the same moments
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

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
double cpu_at_start, wall_at_start, server_at_start;

}  // namespace

extern "C" void vsync()
{
    static auto *const real = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "vsync"));
    static const long warm_up = Setting("VASTERON_CPU_WARM_UP", 70);
    static const long frames = Setting("VASTERON_CPU_FRAMES", 350);

    if (frames_seen == warm_up) {
        cpu_at_start = Ms_Of(CLOCK_PROCESS_CPUTIME_ID);
        wall_at_start = Ms_Of(CLOCK_MONOTONIC);
        server_at_start = Server_Ms();
    }
    if (frames_seen == warm_up + frames) {
        const double cpu = Ms_Of(CLOCK_PROCESS_CPUTIME_ID) - cpu_at_start;
        const double wall = Ms_Of(CLOCK_MONOTONIC) - wall_at_start;
        const double server_now = Server_Ms();
        const double server = server_at_start < 0 || server_now < 0 ? -1 : server_now - server_at_start;
        if (const char *path = std::getenv("VASTERON_CPU_LOG"))
            if (std::FILE *log = std::fopen(path, "w")) {
                std::fprintf(log, "frames %ld cpu_ms %.3f wall_ms %.3f server_ms %.1f\n", frames, cpu, wall, server);
                std::fclose(log);
            }
        _exit(0);
    }
    frames_seen++;
    real();
}
