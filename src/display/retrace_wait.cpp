// The retrace tick and the wait for the next retrace.
#include "display/retrace_wait.h"

#include <allegro.h>

#include <atomic>

#include "platform/end_request.h"
#include "platform/system.h"

namespace {

constexpr int64_t NS_PER_SECOND = 1000000000;
constexpr int64_t RETRACE_PERIOD_NS = NS_PER_SECOND / RETRACE_RATE;

// How soon the wait looks again before the timer has counted a retrace.
constexpr int64_t LOOK_AGAIN_NS = 1000000;

// Written by the library's timer thread, read by the game's.
std::atomic<int64_t> Origin_Ns{NO_ORIGIN_YET};
// The timer thread's own count, of its calls.
int64_t Ticks;

// The retrace the last frame was shown after, on the origin's count.
int64_t Frame_Shown_After = 0;

// The library paces its retrace count by its timer thread, which only wakes
// once a retrace when some timer routine is installed, and it counts the
// retrace in the same wake-up that calls this.
void Retrace_Tick()
{
    Ticks++;
    Origin_Ns.store(Retrace_Origin(Origin_Ns.load(std::memory_order_relaxed), Ticks, Now_Ns()),
                    std::memory_order_relaxed);
}
END_OF_FUNCTION(Retrace_Tick)

}  // namespace

void Start_Retrace_Tick()
{
    LOCK_FUNCTION(Retrace_Tick);
    LOCK_VARIABLE(Origin_Ns);
    LOCK_VARIABLE(Ticks);
    Frame_Shown_After = 0;
    install_int_ex(Retrace_Tick, BPS_TO_TIMER(RETRACE_RATE));
}

int64_t Retrace_Origin(int64_t known_origin, int64_t counted, int64_t tick_ns)
{
    const int64_t origin = tick_ns - counted * RETRACE_PERIOD_NS;
    return known_origin == NO_ORIGIN_YET || origin < known_origin ? origin : known_origin;
}

Retrace_Wait_Step Next_Retrace_Wait_Step(int64_t origin_ns, int64_t shown_after, int64_t now_ns)
{
    if (origin_ns == NO_ORIGIN_YET)
        return {shown_after, now_ns + LOOK_AGAIN_NS};
    const int64_t newest = (now_ns - origin_ns) / RETRACE_PERIOD_NS;
    if (newest > shown_after)
        return {newest, 0};
    return {shown_after, origin_ns + (shown_after + 1) * RETRACE_PERIOD_NS};
}

void Wait_For_Retrace()
{
    while (!End_Was_Requested()) {
        const Retrace_Wait_Step step =
            Next_Retrace_Wait_Step(Origin_Ns.load(std::memory_order_relaxed), Frame_Shown_After, Now_Ns());
        if (step.retrace > Frame_Shown_After) {
            Frame_Shown_After = step.retrace;
            return;
        }
        // A signal cuts the sleep short, and the loop looks again.
        Sleep_Until_Ns(step.look_at_ns);
    }
}
