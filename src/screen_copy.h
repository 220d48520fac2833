// Showing the back buffer: only the rows that differ from what the screen
// already holds are copied, which leaves the screen exactly as a full copy
// would. At rest a frame differs from the last in the frame count alone.
#pragma once

#include <allegro.h>

// blit(source, target, 0, 0, 0, 0, w, h), pixel for pixel: each run of rows
// of the top-left w x h that differs from the target's is copied with one
// blit; rows the target already holds are left alone. Both bitmaps have the
// same colour depth and can be read row by row (memory bitmaps, the screen).
void Copy_Changed_Rows(BITMAP *source, BITMAP *target, int w, int h);
