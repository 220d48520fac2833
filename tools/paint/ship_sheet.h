// The ship sheet: the one ship picture and its shield ring.
#pragma once

// Writes the sheet into `dir`; 0 on success.
int Save_Ship_Sheet(const char *dir);
