// The radar sheet: cross-hairs, body icons, ship marks, map arrow and the
// galaxy strip.
#pragma once

// Writes the sheet into `dir`; 0 on success.
int Save_Radar_Sheet(const char *dir);
