// The retrace tick and the sleep before vsync().
#include "display/retrace_wait.h"

#include <allegro.h>

#include <atomic>
#include <cstdint>

#include "platform/clock.h"

namespace {

constexpr int64_t NS_PER_SECOND = 1000000000;
constexpr int64_t RETRACE_PERIOD_NS = NS_PER_SECOND / RETRACE_RATE;

// How early the sleep ends: vsync() first makes a round trip to the X server,
// then looks again a little over a millisecond later; waking this early, that
// first look mostly finds the retrace just come, and a late wake-up still
// has room before it.
constexpr int64_t WAKE_BEFORE_NS = 1000000;

// When the last retrace came, on the monotonic clock; 0 before the first.
// Written by the library's timer thread, read by the game's.
std::atomic<int64_t> Last_Retrace_Ns{0};

// The library paces vsync() by its timer thread, which only wakes once a
// retrace when some timer routine is installed, and it counts the retrace
// in the same wake-up that calls this.
void Retrace_Tick()
{
    Last_Retrace_Ns.store(Now_Ns(), std::memory_order_relaxed);
}
END_OF_FUNCTION(Retrace_Tick)

}  // namespace

void Start_Retrace_Tick()
{
    LOCK_FUNCTION(Retrace_Tick);
    LOCK_VARIABLE(Last_Retrace_Ns);
    install_int_ex(Retrace_Tick, BPS_TO_TIMER(RETRACE_RATE));
}

void Rest_Until_Retrace_Nears()
{
    const int64_t last = Last_Retrace_Ns.load(std::memory_order_relaxed);
    if (last == 0)
        return;
    const int64_t wake = last + RETRACE_PERIOD_NS - WAKE_BEFORE_NS;
    if (wake <= Now_Ns())
        return;
    // A signal cuts the sleep short; vsync() waits out the rest as before.
    Sleep_Until_Ns(wake);
}
