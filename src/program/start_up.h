// Opening the game's window and installing its devices, and the one way the
// game gives up at start-up. The game's entry routine calls these, and so do
// the measuring programs that must open the very same window.
#pragma once

// Starts the library, opens the 800 x 600 window at the desktop's colour
// depth (32 bits when the library cannot tell) and titles it.
void Open_Window();

// Installs the timer with the retrace tick, the keyboard and the mouse, and
// shows the system's pointer at (10, 10).
void Install_Devices();

// The game's start-up: Open_Window, then the sheets set loading on helper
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
