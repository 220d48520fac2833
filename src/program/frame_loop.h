// The frame loop: one pass of keys, flight and drawing into the back buffer,
// shown after the retrace, until Escape, the close button or the system ends it.
#pragma once

// One pass of the loop up to the display: clear, keys, wallpaper, stars,
// flight step, one view, debug text, the frame drawn where it changed, frame
// count. Draws only into Buffer and RadarWindow, so it needs no window.
void Run_Frame_Pass();

// Runs passes and shows each after the retrace until, at the top of a pass,
// Escape is down, the close button was clicked or the system asked the game
// to end (End_Was_Requested).
void Run_Frame_Loop();
