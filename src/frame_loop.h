// The frame loop: the keys, one pass of drawing into the back buffer, and
// showing it after the retrace, until Escape.
#pragma once

extern float Space_Zoom;   // 1 flight view, 2 near map, 3 far map; 0 before the first frame
extern int frame;          // frames drawn since start or the last press of C
extern float offset_x;     // where the player's ship is drawn: 375, 250
extern float offset_y;

// Each control key tested once, in a fixed order, then the speed clamp.
void Read_Controls();

// One pass of the loop up to the display: clear, keys, wallpaper, stars,
// flight step, one view, debug text, frame count. Draws only into Buffer and
// RadarWindow, so it needs no window.
void Draw_Frame();

// Waits for the vertical retrace and copies the shown part of Buffer to the screen.
void Show_Frame();

// Draws and shows frames until Escape is down at the top of a pass.
void Run_Frame_Loop();
