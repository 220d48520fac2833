// Writing a painted layer as a PNG file, for the desktop's icons.
#pragma once

#include "canvas.h"

// Writes `l` as an 8-bit RGBA PNG, deflated at the best compression; 0 on
// success, a message on standard error and 1 otherwise.
int Write_Png(const char *path, const Layer &l);

// The straight (not premultiplied) 8-bit colour and coverage of a layer's
// pixel, as image files and the desktop want them.
struct Rgba8 {
    unsigned char r, g, b, a;
};
Rgba8 Straight_Rgba8(const Px &p);
