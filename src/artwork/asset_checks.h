// What a sheet or the font file must pass before the library reads it: the
// library believes every header field, so one damaged file could crash, hang or
// swallow gigabytes at start-up instead of being reported by name.
#pragma once

#include <allegro.h>

#include <cstddef>

// No picture the game reads is wider or taller than this.
constexpr int PICTURE_SIZE_LIMIT = 4096;

// Characters 32 to 255: more glyph boxes than that is not a font of this game.
constexpr int FONT_GLYPH_LIMIT = 224;

// Each check takes the whole file's bytes and returns null when the library
// can be trusted with them, else a fixed one-line reason ("file is truncated").

// A BMP: the Windows 3 (or OS/2) header, sane size, bottom-up rows, and
// either uncompressed pixels of a depth the library reads with all its rows
// present, or RLE8 / RLE4 compressed pixels whose every run and jump stays
// inside its row and the picture, ending with the end-of-picture mark.
const char *Check_Bmp(const unsigned char *data, std::size_t size);

// Whether a BMP that passed Check_Bmp holds palette colours (1, 4 or 8 bits
// a pixel): the library converts those through its one current palette.
bool Bmp_Has_Palette(const unsigned char *data, std::size_t size);

// The font's PCX: a 256-colour, run-length encoded PCX of sane size whose
// encoded data covers every scanline.
const char *Check_Pcx(const unsigned char *data, std::size_t size);

// Check_Pcx, then the picture itself: at least one glyph box found the way the
// library's font grabber looks for them (a font of no glyph at all is what
// crashes it), and no more than FONT_GLYPH_LIMIT.
const char *Check_Font_Grid(const unsigned char *data, std::size_t size);

// The number of glyph boxes in a paletted picture of w x h (one byte a pixel,
// rows top to bottom), counted as the library's font grabber counts them.
int Count_Font_Glyphs(const unsigned char *pixels, int w, int h);

// A loaded font: every character from space to tilde, and a positive height.
const char *Check_Font(FONT *f);

// A sprite rectangle cut from a sheet of sheet_w x sheet_h: positive size and
// an origin inside the sheet. A rectangle running past the right or bottom edge
// is fine: the library clips it to a smaller sprite.
const char *Check_Sprite_Rect(int sheet_w, int sheet_h, int x, int y, int w, int h);
