// Single points and filled boxes: the star field's stars and the velocity
// gauge's covers.
#pragma once

#include <allegro.h>

// The library's putpixel: one pixel of `colour` at (x, y), if it lies on `bmp`.
void Draw_Point(BITMAP *bmp, int x, int y, int colour);

// The library's rectfill: every pixel from (x1, y1) to (x2, y2), both
// corners included, takes `colour`.
void Fill_Box(BITMAP *bmp, int x1, int y1, int x2, int y2, int colour);
