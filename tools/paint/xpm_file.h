// Writing a painted layer as XPM data, the form in which the library takes
// the window's icon under X11.
#pragma once

#include "canvas.h"

// Writes `l` as an XPM file, which is also C++ source: an array `name` of
// strings. A pixel less than half covered is transparent (XPM has no partial
// coverage). 0 on success, a message on standard error and 1 otherwise.
int Write_Xpm(const char *path, const char *name, const Layer &l);
