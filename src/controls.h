// The player's controls: the view, the scanner switch and the frame count
// that the keys set, and the reading of the keys once a pass.
#pragma once

extern float Space_Zoom;   // 1 flight view, 2 near map, 3 far map; 0 before the first frame
extern int SCANNER_STATE;  // 1: scanner labels shown in the flight view
extern int frame;          // frames drawn since start or the last press of C

// Each control key tested once, in a fixed order, then the speed clamp.
void Read_Controls();

// Has the library tell the game when the window's close button is clicked
// (on X, the window manager's WM_DELETE_WINDOW). After allegro_init().
void Watch_Close_Button();

// Whether the close button was clicked: it ends the game as Escape does.
bool Close_Button_Clicked();
