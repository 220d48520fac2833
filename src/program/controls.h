// The player's controls: reading the keys once a pass into the ship's speed
// and heading and the view, scanner switch and frame count they set.
#pragma once

// Each control key tested once, in a fixed order, then the speed clamp.
void Read_Controls();

// Has the library tell the game when the window's close button is clicked
// (on X, the window manager's WM_DELETE_WINDOW). After allegro_init().
void Watch_Close_Button();

// Whether the close button was clicked: it ends the game as Escape does.
bool Close_Button_Clicked();
