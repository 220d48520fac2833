// Making and releasing the artwork: the font, the two surfaces, the ten
// sheets and the sprites cut from them, with their run-length copies.
#pragma once

#include "artwork/file_reading.h"

// Loads the font (into the library's `font`), sets its palette, makes the two
// surfaces (memory bitmaps: a desktop window has no spare video memory), loads
// the ten sheets, cuts the sprites, makes the run-length copies of the
// pictures drawn unturned and sets the translucency blender. Needs the colour
// depth chosen first: sheets are converted to it. Each file is opened once:
// its bytes are checked, and the library reads those same bytes. On failure
// returns false with a reason in `why` whose first line names the file and
// what is wrong with it ("cannot load Star_Types.bmp: file is truncated"); a
// missing file's also names the folder looked in, and a second line says the
// game reads its data from the folder it starts in. Whatever had been made is
// released; `font` is then still the library's own.
bool Load_Assets(char (&why)[ASSET_ERROR_SIZE]);

// Releases all of it: sheets still loading once they are in, the run-length
// copies, the sprites before the sheets they share pixels with, the font
// (putting the library's own back in `font`), the sheets, then the two
// surfaces; every global is left null. Safe after a partial or failed load,
// and before any.
void Release_Assets();
