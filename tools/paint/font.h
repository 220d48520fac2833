// The game's font: a grid of glyph boxes the library's font reader takes,
// written as the PCX file the game loads.
#pragma once

#include <allegro.h>

// The font's grid sheet (8 bits: 0 clear, 1 ink, 255 between cells), or null
// if a glyph in the table is malformed.
BITMAP *Paint_Font_Sheet();
void Font_Palette(PALETTE pal);

// Writes the font file into `dir` and reads it back the way the game does,
// into `made`, for the panels' lettering; 0 on success.
int Save_Font(const char *dir, FONT **made);
