// A font picture in the library's grid layout, of any glyph count, for the
// loader's tests and the fuzzer's seeds: glyph boxes of colour 0 framed in
// colour 255, a stroke of colour 1 in every glyph but the first, the space.
#pragma once

#include <allegro.h>

// A fresh 8-bit picture of `glyphs` boxes of glyph_w x glyph_h, per_row a row.
inline BITMAP *Font_Grid(int glyphs, int glyph_w = 6, int glyph_h = 9, int per_row = 16)
{
    const int rows = (glyphs + per_row - 1) / per_row;
    BITMAP *grid = create_bitmap_ex(8, per_row * (glyph_w + 1) + 1, rows * (glyph_h + 1) + 1);
    clear_to_color(grid, 255);
    for (int i = 0; i < glyphs; i++) {
        const int x = i % per_row * (glyph_w + 1) + 1, y = i / per_row * (glyph_h + 1) + 1;
        rectfill(grid, x, y, x + glyph_w - 1, y + glyph_h - 1, 0);
        if (i > 0)
            line(grid, x + i % glyph_w, y + 1, x + glyph_w - 1 - i % 3, y + glyph_h - 2, 1);
    }
    return grid;
}

// Writes a picture as a PCX in the grid's palette (stroke white, frame
// yellow) and destroys it; 0 on success.
inline int Save_Font_Picture(const char *path, BITMAP *picture)
{
    PALETTE palette = {};
    palette[1].r = palette[1].g = palette[1].b = 63;
    palette[255].r = palette[255].g = 63;
    const int failed = save_pcx(path, picture, palette);
    destroy_bitmap(picture);
    return failed;
}
