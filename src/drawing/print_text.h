// Text into a bitmap in the game's font, with a transparent background, as
// every line of text in the game is printed.
#pragma once

#include <allegro.h>

// The library's textout_ex with background -1: `text` as it stands, never
// read as a format.
void Print_Line(BITMAP *bmp, int x, int y, int colour, const char *text);

// Like the library's textprintf_ex with background -1, but formats into a
// buffer of its own on the stack: the library's version takes memory from
// the heap on every call, and text is printed many times a frame.
void Print_Text(BITMAP *bmp, int x, int y, int colour, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
