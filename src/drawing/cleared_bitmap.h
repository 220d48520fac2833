// Clearing a whole drawing surface to one colour at the start of a frame.
#pragma once

#include <allegro.h>

// The library's clear_to_color, pixel for pixel: every pixel of `bmp` inside
// its clipping rectangle takes `colour`. Black, all bytes zero at every
// depth, is written into a memory bitmap's rows directly, a row at a time;
// anything else goes to clear_to_color.
void Clear_Bitmap(BITMAP *bmp, int colour);
