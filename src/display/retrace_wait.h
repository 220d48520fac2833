// Waiting for the retrace. The library's vsync() waits by waking every
// millisecond to look whether its timer thread has counted the retrace; on
// a desktop each wake-up can cost more than drawing a frame, and on a busy
// machine that thread, or the sleep before the wait, comes late and a frame
// is lost. The library's timer counts its retraces at fixed times on the
// clock, so the game reads from its count where those times lie, and then
// sleeps until each one: a wake-up that comes late shows its frame late but
// never loses it.
#pragma once

#include <cstdint>

// The library's retraces come this many times a second in a window.
constexpr int RETRACE_RATE = 70;

// Installs the timer routine that keeps the library's retrace count going
// once a retrace, and times each retrace for the wait. Needs install_timer().
void Start_Retrace_Tick();

// Returns once a retrace has come since the last return (at once when one
// came meanwhile, however long ago), or when the game is asked to end.
void Wait_For_Retrace();

// Retrace n comes at origin + n periods on the clock; origin is not known
// before the timer has counted a retrace.
constexpr int64_t NO_ORIGIN_YET = INT64_MIN;

// The origin that the timer's count of `counted` retraces at `tick_ns` gives,
// with what was known before: the timer thread is never early and often late,
// so the earliest origin any count gives is the truest.
int64_t Retrace_Origin(int64_t known_origin, int64_t counted, int64_t tick_ns);

// One step of the wait at now_ns, the last frame shown after retrace
// shown_after: `retrace` is the newest retrace come by then (a frame shows
// after it when it is past shown_after; retraces missed meanwhile give no
// frames of their own), else look_at_ns is when the next one is due, or soon
// when no origin is known yet.
struct Retrace_Wait_Step {
    int64_t retrace;
    int64_t look_at_ns;
};
Retrace_Wait_Step Next_Retrace_Wait_Step(int64_t origin_ns, int64_t shown_after, int64_t now_ns);
