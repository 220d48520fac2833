// The clock on Windows: the performance counter, and a sleep on a waitable
// timer set to the moment itself, which a high-resolution timer keeps to
// well under a millisecond.
#include "platform/clock.h"

#include <windows.h>

namespace {

constexpr int64_t NS_PER_SECOND = 1000000000;
// A waitable timer counts in units of 100 ns.
constexpr int64_t NS_PER_TIMER_UNIT = 100;

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

}  // namespace

int64_t Now_Ns()
{
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    // In two steps, so that a counter of many days cannot overflow.
    const int64_t seconds = count.QuadPart / frequency.QuadPart;
    const int64_t rest = count.QuadPart % frequency.QuadPart;
    return seconds * NS_PER_SECOND + rest * NS_PER_SECOND / frequency.QuadPart;
}

void Sleep_Until_Ns(int64_t when_ns)
{
    const int64_t wait_ns = when_ns - Now_Ns();
    if (wait_ns <= 0)
        return;
    // Windows before 10 (1803) has no high-resolution timer; a plain one
    // keeps to the system's timer period instead.
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (!timer)
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    if (!timer) {
        Sleep(static_cast<DWORD>(wait_ns / 1000000));
        return;
    }
    // A negative due time is relative to now.
    LARGE_INTEGER due;
    due.QuadPart = -(wait_ns / NS_PER_TIMER_UNIT);
    if (SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE))
        WaitForSingleObject(timer, INFINITE);
    CloseHandle(timer);
}
