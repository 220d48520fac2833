// The frame as the straightforward calls make it: every unturned picture
// with draw_sprite, the back buffer shown with one blit of 800 x 600 after
// vsync(). The game's faster path must give exactly these pixels; the frame
// benchmark and the plain loop under bench/ time it against the game's.
#pragma once

// One pass like Run_Frame_Pass, with the same keys, flight step and world,
// drawn through the plain library calls: the steps whose drawing the game
// does another way are written out here, the rest are the game's own.
void Plain_Frame_Pass();

// The plain display of a frame: vsync(), then the whole shown part of the
// back buffer copied to the screen.
void Plain_Show_Frame();
