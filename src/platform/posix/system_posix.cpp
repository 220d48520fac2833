// What Linux gives the game beside its window: CLOCK_MONOTONIC and an
// absolute sleep on it, prctl's timer slack, POSIX threads that take no
// signal, and data files read without waiting on them.
#include "platform/system.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

// The clock: an absolute sleep, so that a late wake-up never adds to the
// next one.

namespace {

constexpr int64_t NS_PER_SECOND = 1000000000;

}  // namespace

int64_t Now_Ns()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * NS_PER_SECOND + now.tv_nsec;
}

void Sleep_Until_Ns(int64_t when_ns)
{
    const timespec until{static_cast<time_t>(when_ns / NS_PER_SECOND), static_cast<long>(when_ns % NS_PER_SECOND)};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

// Timer slack: prctl's per-thread slack, which a new thread takes from the
// thread that creates it.

int64_t Lend_Timer_Slack(int64_t slack_ns)
{
    const int own = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack_ns), 0, 0, 0);
    return own > 0 ? own : 0;
}

void Take_Back_Timer_Slack(int64_t own_slack_ns)
{
    if (own_slack_ns > 0)
        prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(own_slack_ns), 0, 0, 0);
}

// Helper threads: POSIX threads that block every signal, so that signals
// still go to the game's thread, as when it worked alone.

struct Helper_Thread {
    pthread_t thread;
    void (*work)(void *);
    void *data;
};

namespace {

void *Run_Helper(void *helper)
{
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    const Helper_Thread &h = *static_cast<Helper_Thread *>(helper);
    h.work(h.data);
    return nullptr;
}

}  // namespace

Helper_Thread *Start_Helper_Thread(void (*work)(void *), void *data)
{
    Helper_Thread *helper = new (std::nothrow) Helper_Thread{pthread_t(), work, data};
    if (helper && pthread_create(&helper->thread, nullptr, Run_Helper, helper) != 0) {
        delete helper;
        helper = nullptr;
    }
    return helper;
}

void Wait_For_Helper_Thread(Helper_Thread *helper)
{
    pthread_join(helper->thread, nullptr);
    delete helper;
}

// Data files. Only a plain file is opened: opening a named pipe waits for a
// writer, and a device may never end. The open itself cannot wait either,
// should the file be swapped for a pipe after the look.

namespace {

// strerror_r comes in two kinds: the GNU C library's gives back the words
// (in the room given or its own fixed ones), POSIX's writes them into the
// room and gives back 0.
[[maybe_unused]] const char *Words(const char *given, const char *)
{
    return given;
}

[[maybe_unused]] const char *Words(int failed, const char *room)
{
    return failed ? "an error the system cannot name" : room;
}

// The system's reason for `error`. strerror may share one buffer between all
// threads, and the sheets are read on helper threads side by side; each
// thread has its room here, which holds the words until its next failure.
const char *Reason(int error)
{
    thread_local char room[128];
    return Words(strerror_r(error, room, sizeof room), room);
}

// What a file is when it is not a plain file.
const char *Kind_Of(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "something else";
}

}  // namespace

Data_File_Reading Read_Data_File(const char *name, int64_t size_limit, std::vector<unsigned char> &bytes)
{
    struct stat status;
    if (stat(name, &status) != 0) {
        if (errno == ENOENT)
            return {DATA_FILE_MISSING, ""};
        return {DATA_FILE_CANNOT_OPEN, Reason(errno)};
    }
    if (!S_ISREG(status.st_mode))
        return {DATA_FILE_NOT_PLAIN, Kind_Of(status.st_mode)};
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    std::FILE *file = fd < 0 ? nullptr : fdopen(fd, "rb");
    if (!file) {
        const Data_File_Reading failed{DATA_FILE_CANNOT_OPEN, Reason(errno)};
        if (fd >= 0)
            close(fd);
        return failed;
    }
    Data_File_Reading reading{DATA_FILE_READ, ""};
    if (fstat(fd, &status) != 0) {
        reading = {DATA_FILE_CANNOT_READ, Reason(errno)};
    } else if (!S_ISREG(status.st_mode)) {
        reading = {DATA_FILE_NOT_PLAIN, Kind_Of(status.st_mode)};
    } else if (status.st_size > size_limit) {
        reading = {DATA_FILE_TOO_LARGE, ""};
    } else {
        bytes.resize(std::size_t(status.st_size));
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
            reading = {DATA_FILE_CANNOT_READ, std::ferror(file) ? Reason(errno) : "it ended early"};
    }
    std::fclose(file);
    return reading;
}

int64_t Data_File_Size(const char *name)
{
    struct stat status;
    return stat(name, &status) == 0 ? status.st_size : 0;
}

bool Current_Folder(char *folder, int size)
{
    return getcwd(folder, static_cast<std::size_t>(size)) != nullptr;
}

const char *How_To_Start_In_Data_Folder()
{
    return "the vasteron launcher starts it in the folder where its data is installed.";
}

const char *Library_Start_Failure()
{
    return "Vasteron cannot start: no display could be opened (is DISPLAY set?)";
}
