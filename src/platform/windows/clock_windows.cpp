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

// Each thread's own timer, made at its first sleep and kept while it lives:
// made and closed at every sleep, it cost two more calls to the system a
// frame, which under Wine each wait for its server.
struct Sleep_Timer {
    HANDLE handle = nullptr;
    bool tried = false;
    ~Sleep_Timer()
    {
        if (handle)
            CloseHandle(handle);
    }
};
thread_local Sleep_Timer Own_Timer;

// Windows before 10 (1803) has no high-resolution timer; a plain one keeps
// to the system's timer period instead. Null when neither can be made.
HANDLE Sleep_Timer_Handle()
{
    if (!Own_Timer.tried) {
        Own_Timer.tried = true;
        Own_Timer.handle =
            CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        if (!Own_Timer.handle)
            Own_Timer.handle = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    return Own_Timer.handle;
}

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
    const HANDLE timer = Sleep_Timer_Handle();
    // A negative due time is relative to now.
    LARGE_INTEGER due;
    due.QuadPart = -(wait_ns / NS_PER_TIMER_UNIT);
    if (timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE))
        WaitForSingleObject(timer, INFINITE);
    else
        Sleep(static_cast<DWORD>(wait_ns / 1000000));
}
