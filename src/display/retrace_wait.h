// Waiting for the retrace. The library's vsync() waits by waking every
// millisecond to look, and on a desktop each wake-up can cost more than
// drawing a frame; the game sleeps through most of the wait first.
#pragma once

// The library's retraces come this many times a second in a window.
constexpr int RETRACE_RATE = 70;

// Installs the timer routine that keeps the library's retrace count going
// once a retrace, and notes when each retrace came. Needs install_timer().
void Start_Retrace_Tick();

// Sleeps until a little before the next retrace is due, so that vsync()
// then finds it within a wake-up or two; returns at once when it is that
// near already, or when no retrace has come yet. Never sleeps past it.
void Rest_Until_Retrace_Nears();
