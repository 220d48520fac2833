// Waiting for the retrace. The library's vsync() waits by waking every
// millisecond to look, and on a desktop each wake-up can cost more than
// drawing a frame; the game sleeps through the wait instead, and counts the
// retraces itself, so a wake-up that comes late shows its frame late but
// never loses it.
#pragma once

#include <cstdint>

// The library's retraces come this many times a second in a window.
constexpr int RETRACE_RATE = 70;

// Installs the timer routine that keeps the library's retrace count going
// once a retrace, and counts and times each retrace for the wait. Needs
// install_timer().
void Start_Retrace_Tick();

// Returns once a retrace has come since the last return (at once when one
// came meanwhile, however long ago), or when the game is asked to end.
void Wait_For_Retrace();

// The wait's one decision. Given the retraces counted when the last frame
// was shown (shown_after) and now (counted), when the last retrace came
// (0 before the first) and the time now: 0 when a retrace has come since
// that frame, else the moment to look again, a little after the next is
// due, or soon when it is overdue or none has come yet.
int64_t Next_Look_At_Ns(int64_t shown_after, int64_t counted, int64_t last_retrace_ns, int64_t now_ns);
