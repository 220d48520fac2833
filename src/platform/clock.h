// Time for pacing the frames: a clock that only goes forward, and sleeping
// until a moment on it.
#pragma once

#include <cstdint>

// Nanoseconds on a monotonic clock: never set back, its zero some moment
// before the game started.
int64_t Now_Ns();

// Sleeps until Now_Ns() reaches `when_ns`, or less when a signal cuts it
// short; returns at once when that moment has passed.
void Sleep_Until_Ns(int64_t when_ns);
