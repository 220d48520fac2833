// The scanner's bracket, the game's logo and the maker's mark, and the
// game's emblem that the logo and the desktop icons share.
#pragma once

#include "canvas.h"

// The game's emblem (a ringed world cut by a chevron) into a layer, centred
// at (cx, cy) with outer radius R.
void Paint_Emblem(Layer &l, double cx, double cy, double R);

// Each writes its file (the logos two) into `dir`; 0 on success.
int Save_Info_Bracket(const char *dir);
int Save_Logos(const char *dir);
