// The cockpit's main panel picture, seen through the overlay's window.
#pragma once

constexpr int MAIN_PANEL = 1111;   // the one panel code there is

// Draws the main panel for `code`; any other code draws nothing.
void Draw_GUI(int code);
