// Showing the back buffer: only the boxes drawn again since the screen last
// took them are copied, which leaves the screen just as a full copy would.
// At rest a frame draws again the last digits of the frame count alone.
#pragma once

#include <allegro.h>

#include "display/changed_tiles.h"

// Copies each box of `boxes` from `source` to the same place of `target`,
// one blit a box, in the list's order; returns how many boxes there were.
int Copy_Boxes(BITMAP *source, BITMAP *target, const Box_List &boxes);
