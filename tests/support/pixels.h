// Looking at what a drawing left in a bitmap: counting colours, the whole of
// a stand-in sprite at a corner, and text in the current font.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

// The pixels of `bmp` in the rectangle (x1,y1)-(x2,y2), both ends included,
// that have `colour`; and the same over the whole bitmap.
int Count_Colour(BITMAP *bmp, int x1, int y1, int x2, int y2, int colour);
int Count_Colour(BITMAP *bmp, int colour);

// The pixels of `bmp` that are not black.
int Lit_Pixels(BITMAP *bmp);

// The pixels of `bmp` that differ from `reference`, each (x, y) of `bmp`
// against (ref_x + x, ref_y + y) of the reference.
int Differing_Pixels(BITMAP *bmp, BITMAP *reference, int ref_x = 0, int ref_y = 0);

// How many pixels the glyphs of `text` ink in the current font.
int Glyph_Pixels(const char *text);

// A solid stand-in sprite drawn whole with its top-left corner at (left,
// top): every pixel of its rectangle that lies on `bmp` has its colour, and
// no pixel just outside the rectangle has.
::testing::AssertionResult Sprite_At(BITMAP *bmp, BITMAP *sprite, int left, int top);

// `text` printed at (x, y) in `colour` in the current font: every pixel of
// the glyphs has the colour and no other pixel of the text's cell has it.
::testing::AssertionResult Text_At(BITMAP *bmp, int x, int y, const char *text, int colour);
