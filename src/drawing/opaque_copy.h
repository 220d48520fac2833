// Copying part of one drawing surface into another, opaquely, black and all:
// the radar window into the cockpit.
#pragma once

#include <allegro.h>

// The library's blit: the w x h of `source` at (from_x, from_y) onto `bmp`
// at (x, y). Within a recorded frame the copy takes what `source` holds at
// the end of the frame, so nothing should draw into `source` after it: a
// drawing there has the frame drawn whole at once, the copy taken before.
void Copy_Opaque(BITMAP *bmp, BITMAP *source, int from_x, int from_y, int x, int y, int w, int h);
