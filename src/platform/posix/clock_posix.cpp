// The clock on Linux: CLOCK_MONOTONIC, and an absolute sleep on it, so that a
// late wake-up never adds to the next one.
#include "platform/clock.h"

#include <time.h>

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
