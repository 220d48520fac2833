// Opening the game's window and installing its devices, and the one way the
// game gives up at start-up. The game's entry routine calls these, and so do
// the measuring programs that must open the very same window.
#pragma once

#include <cstdint>

// How late the library's input thread may wake. It sleeps a millisecond at a
// time but reads the input only once ten milliseconds have gathered, and each
// wake-up costs the processor. A loop that leaves the input to that thread
// lets it wake at most 4 ms late, so the keys come at most that much later:
constexpr int64_t INPUT_LEFT_TO_THE_THREAD_SLACK_NS = 4000000;
// The game takes the input in itself every frame as it sends the frame
// (Send_To_Display), so the thread is needed only before the first frame and
// may sleep long; it must still wake soon enough for the library's shutdown,
// which waits for it.
constexpr int64_t INPUT_TAKEN_EACH_FRAME_SLACK_NS = 40000000;

// Starts the library, its input thread waking up to `input_thread_slack_ns`
// late, opens the 800 x 600 window at the desktop's colour depth (32 bits
// when the library cannot tell) and titles it.
void Open_Window(int64_t input_thread_slack_ns);

// Installs the timer with the retrace tick, the keyboard and the mouse, and
// shows the system's pointer at (10, 10).
void Install_Devices();

// The game's start-up: Open_Window, the input taken each frame, then the sheets set loading on helper
// threads (Start_Loading_Sheets), then Install_Devices; the devices take long
// enough to read most of the artwork meanwhile. Each step returns only when
// it is done; otherwise the process ends through Exit_With_Message.
void init();

// Empties the keyboard's buffer of typed keys.
void deinit();

// Whatever artwork is loaded or loading released, the reason on standard
// error for the terminal and the logs (first, since the message box waits for
// the player), the same text in a message box, then status -1.
[[noreturn]] void Exit_With_Message(const char *why);
