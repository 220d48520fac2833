// Writing painted layers as a Windows icon file, the form in which the
// game's program file carries its icon on Windows.
#pragma once

#include <vector>

#include "canvas.h"

// Writes the square `layers`, each at most 256 pixels wide, into one .ico
// file, each as a 32-bit picture with its coverage and a mask for the older
// readers. 0 on success, a message on standard error and 1 otherwise.
int Write_Ico(const char *path, const std::vector<Layer> &layers);
