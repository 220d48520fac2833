// The retrace tick and the wait for the next retrace.
#include "retrace_wait.h"

#include <allegro.h>

#include <atomic>

#include "platform/clock.h"
#include "platform/end_request.h"

namespace {

constexpr int64_t NS_PER_SECOND = 1000000000;
constexpr int64_t RETRACE_PERIOD_NS = NS_PER_SECOND / RETRACE_RATE;

// How long after a retrace is due the wait looks: the library's timer thread
// counts it when its own sleep ends, a few tens of microseconds late when
// the machine is idle. Looking this late, one look a frame mostly finds it.
constexpr int64_t LOOK_AFTER_DUE_NS = 300000;

// How often the wait looks again when the retrace is overdue: the timer
// thread is late, on a busy machine by milliseconds.
constexpr int64_t LOOK_AGAIN_NS = 500000;

// Written by the library's timer thread, read by the game's: the count is
// raised before the time is stored, so a wait that reads the time of a new
// retrace also reads its count.
std::atomic<int64_t> Retraces_Counted{0};
std::atomic<int64_t> Last_Retrace_Ns{0};

// The retraces counted when the last wait returned.
int64_t Frame_Shown_After = 0;

// The library paces its retrace count by its timer thread, which only wakes
// once a retrace when some timer routine is installed, and it counts the
// retrace in the same wake-up that calls this.
void Retrace_Tick()
{
    Retraces_Counted.fetch_add(1, std::memory_order_relaxed);
    Last_Retrace_Ns.store(Now_Ns(), std::memory_order_release);
}
END_OF_FUNCTION(Retrace_Tick)

}  // namespace

void Start_Retrace_Tick()
{
    LOCK_FUNCTION(Retrace_Tick);
    LOCK_VARIABLE(Retraces_Counted);
    LOCK_VARIABLE(Last_Retrace_Ns);
    Frame_Shown_After = Retraces_Counted.load();
    install_int_ex(Retrace_Tick, BPS_TO_TIMER(RETRACE_RATE));
}

int64_t Next_Look_At_Ns(int64_t shown_after, int64_t counted, int64_t last_retrace_ns, int64_t now_ns)
{
    if (counted != shown_after)
        return 0;
    const int64_t soon = now_ns + LOOK_AGAIN_NS;
    if (last_retrace_ns == 0)
        return soon;
    const int64_t look_at = last_retrace_ns + RETRACE_PERIOD_NS + LOOK_AFTER_DUE_NS;
    return look_at <= now_ns ? soon : look_at;
}

void Wait_For_Retrace()
{
    while (!End_Was_Requested()) {
        const int64_t last = Last_Retrace_Ns.load(std::memory_order_acquire);
        const int64_t counted = Retraces_Counted.load(std::memory_order_relaxed);
        const int64_t look_at = Next_Look_At_Ns(Frame_Shown_After, counted, last, Now_Ns());
        if (look_at == 0) {
            Frame_Shown_After = counted;
            return;
        }
        // A signal cuts the sleep short, and the loop looks at once.
        Sleep_Until_Ns(look_at);
    }
}
