// The panel sheet: the cockpit overlay, the main panel behind its window and
// the two maps' legends, lettered in the game's font `f`.
#pragma once

#include <allegro.h>

// Writes the sheet into `dir`; 0 on success.
int Save_Gui_Sheet(const char *dir, FONT *f);
