// The system's monotonic clock, for pacing the frames by the retrace.
#pragma once

#include <cstdint>

// Nanoseconds on a clock that only goes forward, from an arbitrary start.
int64_t Now_Ns();

// Sleeps until Now_Ns() reaches when_ns, or less when a signal cuts it short.
void Sleep_Until_Ns(int64_t when_ns);
