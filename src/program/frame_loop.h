// The frame loop: one pass of keys, flight and drawing into the back buffer,
// shown after the retrace, until Escape.
#pragma once

extern float offset_x;     // where the player's ship is drawn: 375, 250
extern float offset_y;

// One pass of the loop up to the display: clear, keys, wallpaper, stars,
// flight step, one view, debug text, frame count. Draws only into Buffer and
// RadarWindow, so it needs no window.
void Run_Frame_Pass();

// Runs passes and shows each after the retrace until Escape is down at the
// top of a pass.
void Run_Frame_Loop();
