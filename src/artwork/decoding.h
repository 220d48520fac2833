// Decoding the data files through the library's picture readers: the ten
// sheets, read, checked and decoded on helper threads while the start-up goes
// on, and the font.
#pragma once

#include <allegro.h>

#include <vector>

#include "artwork/file_reading.h"

// Sets the ten sheets loading on helper threads, read, checked and decoded
// while the start-up goes on; Load_Assets then takes them over, and without
// this it starts them itself. Needs the window open: the sheets are converted
// to its colour depth and pixel layout. Nothing else of the library may
// change the colour settings until Load_Assets or Release_Assets.
void Start_Loading_Sheets();

// Brings the loading to its end, starting it first if need be: true when
// every sheet is in its global. Otherwise false with the reason of the first
// sheet in loading order that failed, as if they had been loaded one after
// the other; the sheets that did load stay in their globals.
bool Take_Sheets(char (&why)[ASSET_ERROR_SIZE]);

// Finished or not, the loading is over: the helpers are waited for, and the
// sheets they made stay in their globals. Does nothing when none is loading.
void End_Loading_Sheets();

// What load_font(name, palette, NULL) gives for the PCX file holding
// `bytes`; null when the library cannot read it.
FONT *Decode_Font(const std::vector<unsigned char> &bytes, RGB *palette);
