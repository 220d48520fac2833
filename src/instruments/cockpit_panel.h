// The cockpit's panel: the main panel picture, and the overlay over it
// through whose see-through window the main panel shows.
#pragma once

constexpr int MAIN_PANEL = 1111;   // the one panel code there is

// Draws the main panel for `code`; any other code draws nothing.
void Draw_GUI(int code);

// The panel overlay across the whole bottom of the flight view.
void Draw_Panel_Overlay();
