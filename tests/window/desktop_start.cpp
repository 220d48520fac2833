// Starts the game as a player's desktop starts it, whatever the shell that
// runs a test does with its background jobs: in the given folder, with every
// signal at the system's default action and none of them held. A shell
// without job control starts a background job with SIGINT and SIGQUIT
// ignored (bash 5.3 a `( ... ) &` subshell too, which bash 5.2 did not), and
// the game keeps a signal ignored that it was started with, as it must for
// nohup. The game is this program's child: it stays beside it and writes to
// REPORT, one line each,
//   started PID                  once the game's process is made
//   ended with status N          when it returned or called exit()
//   ended by signal NAME         when a signal ended it (TERM, INT, HUP, ABRT, ...)
// for a shell's `wait` gives 129 both for exit(129) and for death by SIGHUP.
// With --signal NAME MICROSECONDS first, it sends the game that signal so
// long after the game's process is made, timed here to the microsecond,
// where a shell's sleep would add milliseconds of its own start.
// Exits 0 once the report is whole, 2 when it cannot write it.
// usage: desktop_start [--signal TERM|INT|HUP MICROSECONDS] REPORT FOLDER PROGRAM [ARGUMENTS...]
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool Write_Line(int report, const char *line)
{
    const size_t length = strlen(line);
    return write(report, line, length) == static_cast<ssize_t>(length);
}

// In the child, before it becomes the game: what a desktop's session hands on.
void Reset_Signals()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal_number = 1; signal_number < NSIG; signal_number++)
        sigaction(signal_number, &action, nullptr);   // fails harmlessly for KILL, STOP and the unused
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

struct Named_Signal {
    const char *name;
    int number;
};
constexpr Named_Signal SENDABLE[] = {{"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}};

int Usage()
{
    std::fprintf(stderr,
                 "usage: desktop_start [--signal TERM|INT|HUP MICROSECONDS] REPORT FOLDER PROGRAM [ARGUMENTS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    int send = 0;
    long send_after_us = 0;
    if (argc > 1 && strcmp(argv[1], "--signal") == 0) {
        for (const Named_Signal &named : SENDABLE)
            if (argc > 2 && strcmp(argv[2], named.name) == 0)
                send = named.number;
        char *end = nullptr;
        send_after_us = argc > 3 ? std::strtol(argv[3], &end, 10) : -1;
        if (!send || send_after_us < 0 || *end)
            return Usage();
        argc -= 3;
        argv += 3;
    }
    if (argc < 4)
        return Usage();
    const int report = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (report < 0) {
        std::fprintf(stderr, "desktop_start: cannot write %s: %s\n", argv[1], strerror(errno));
        return 2;
    }
    const pid_t game = fork();
    timespec forked;
    clock_gettime(CLOCK_MONOTONIC, &forked);
    if (game < 0) {
        std::fprintf(stderr, "desktop_start: cannot start %s: %s\n", argv[3], strerror(errno));
        return 2;
    }
    if (game == 0) {
        Reset_Signals();
        if (chdir(argv[2]) != 0) {
            std::fprintf(stderr, "desktop_start: cannot enter %s: %s\n", argv[2], strerror(errno));
            _exit(127);
        }
        execvp(argv[3], argv + 3);
        std::fprintf(stderr, "desktop_start: cannot start %s: %s\n", argv[3], strerror(errno));
        _exit(127);
    }

    char line[64];
    std::snprintf(line, sizeof line, "started %ld\n", static_cast<long>(game));
    bool written = Write_Line(report, line);
    if (send) {
        const long long at_ns = forked.tv_sec * 1000000000LL + forked.tv_nsec + send_after_us * 1000LL;
        const timespec at = {static_cast<time_t>(at_ns / 1000000000), static_cast<long>(at_ns % 1000000000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
        }
        kill(game, send);
    }
    int status = 0;
    while (waitpid(game, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        const char *name = sigabbrev_np(WTERMSIG(status));
        if (name)
            std::snprintf(line, sizeof line, "ended by signal %s\n", name);
        else
            std::snprintf(line, sizeof line, "ended by signal %d\n", WTERMSIG(status));
    } else {
        std::snprintf(line, sizeof line, "ended with status %d\n", WEXITSTATUS(status));
    }
    written = Write_Line(report, line) && written;
    return written && close(report) == 0 ? 0 : 2;
}
