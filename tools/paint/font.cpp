// The info font: our own proportional pixel glyphs for space to tilde, laid
// out in the grid of bordered cells that the library's font loader reads.
#include "font.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "artwork/data_files.h"
#include "sheets.h"

namespace {

// Each glyph is its rows from the second row of the cell down, '#' for ink,
// separated by '|'; the first row of every cell stays empty so that lines ten
// rows apart never touch. Capitals and digits stand on rows 1-7, descenders
// reach rows 8-9. A glyph's advance is its width plus one blank column.
constexpr const char *GLYPHS[95] = {
    "...",                                              // space
    "#|#|#|#|#|.|#",                                    // !
    "#.#|#.#",                                          // "
    ".#.#.|.#.#.|#####|.#.#.|#####|.#.#.|.#.#.",        // #
    "..#..|.####|#.#..|.###.|..#.#|####.|..#..",        // $
    "##...|##..#|...#.|..#..|.#...|#..##|...##",        // %
    ".##..|#..#.|#.#..|.#...|#.#.#|#..#.|.##.#",        // &
    "#|#",                                              // '
    "..#|.#.|#..|#..|#..|.#.|..#",                      // (
    "#..|.#.|..#|..#|..#|.#.|#..",                      // )
    ".....|..#..|#.#.#|.###.|#.#.#|..#..",              // *
    ".....|..#..|..#..|#####|..#..|..#..",              // +
    "..|..|..|..|..|..|.#|.#|#.",                       // ,
    "....|....|....|####",                              // -
    ".|.|.|.|.|.|#",                                    // .
    "....#|...#.|...#.|..#..|.#...|.#...|#....",        // /
    ".###.|#...#|#..##|#.#.#|##..#|#...#|.###.",        // 0
    "..#..|.##..|..#..|..#..|..#..|..#..|.###.",        // 1
    ".###.|#...#|....#|...#.|..#..|.#...|#####",        // 2
    ".###.|#...#|....#|..##.|....#|#...#|.###.",        // 3
    "...#.|..##.|.#.#.|#..#.|#####|...#.|...#.",        // 4
    "#####|#....|####.|....#|....#|#...#|.###.",        // 5
    "..##.|.#...|#....|####.|#...#|#...#|.###.",        // 6
    "#####|....#|...#.|..#..|.#...|.#...|.#...",        // 7
    ".###.|#...#|#...#|.###.|#...#|#...#|.###.",        // 8
    ".###.|#...#|#...#|.####|....#|...#.|.##..",        // 9
    ".|.|.|#|.|.|#",                                    // :
    "..|..|..|.#|..|..|.#|.#|#.",                       // ;
    "...#|..#.|.#..|#...|.#..|..#.|...#",               // <
    ".....|.....|#####|.....|#####",                    // =
    "#...|.#..|..#.|...#|..#.|.#..|#...",               // >
    ".###.|#...#|....#|...#.|..#..|.....|..#..",        // ?
    ".###.|#...#|#.###|#.#.#|#.###|#....|.####",        // @
    ".###.|#...#|#...#|#####|#...#|#...#|#...#",        // A
    "####.|#...#|#...#|####.|#...#|#...#|####.",        // B
    ".###.|#...#|#....|#....|#....|#...#|.###.",        // C
    "####.|#...#|#...#|#...#|#...#|#...#|####.",        // D
    "#####|#....|#....|####.|#....|#....|#####",        // E
    "#####|#....|#....|####.|#....|#....|#....",        // F
    ".###.|#...#|#....|#.###|#...#|#...#|.####",        // G
    "#...#|#...#|#...#|#####|#...#|#...#|#...#",        // H
    "###|.#.|.#.|.#.|.#.|.#.|###",                      // I
    "..###|...#.|...#.|...#.|...#.|#..#.|.##..",        // J
    "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#",        // K
    "#....|#....|#....|#....|#....|#....|#####",        // L
    "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#",        // M
    "#...#|##..#|#.#.#|#.#.#|#..##|#...#|#...#",        // N
    ".###.|#...#|#...#|#...#|#...#|#...#|.###.",        // O
    "####.|#...#|#...#|####.|#....|#....|#....",        // P
    ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#",        // Q
    "####.|#...#|#...#|####.|#.#..|#..#.|#...#",        // R
    ".###.|#...#|#....|.###.|....#|#...#|.###.",        // S
    "#####|..#..|..#..|..#..|..#..|..#..|..#..",        // T
    "#...#|#...#|#...#|#...#|#...#|#...#|.###.",        // U
    "#...#|#...#|#...#|#...#|#...#|.#.#.|..#..",        // V
    "#...#|#...#|#...#|#.#.#|#.#.#|##.##|#...#",        // W
    "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#",        // X
    "#...#|#...#|.#.#.|..#..|..#..|..#..|..#..",        // Y
    "#####|....#|...#.|..#..|.#...|#....|#####",        // Z
    "###|#..|#..|#..|#..|#..|###",                      // [
    "#....|.#...|.#...|..#..|...#.|...#.|....#",        // backslash
    "###|..#|..#|..#|..#|..#|###",                      // ]
    "..#..|.#.#.|#...#",                                // ^
    ".....|.....|.....|.....|.....|.....|.....|#####",  // _
    "#.|.#",                                            // `
    ".....|.....|.###.|....#|.####|#...#|.####",        // a
    "#....|#....|####.|#...#|#...#|#...#|####.",        // b
    "....|....|.###|#...|#...|#...|.###",               // c
    "....#|....#|.####|#...#|#...#|#...#|.####",        // d
    ".....|.....|.###.|#...#|#####|#....|.###.",        // e
    "..##|.#..|####|.#..|.#..|.#..|.#..",               // f
    ".....|.....|.####|#...#|#...#|#...#|.####|....#|.###.",  // g
    "#....|#....|#.##.|##..#|#...#|#...#|#...#",        // h
    "#|.|#|#|#|#|#",                                    // i
    "...#|....|..##|...#|...#|...#|...#|#..#|.##.",     // j
    "#...|#...|#..#|#.#.|##..|#.#.|#..#",               // k
    "#.|#.|#.|#.|#.|#.|.#",                             // l
    ".....|.....|##.#.|#.#.#|#.#.#|#.#.#|#.#.#",        // m
    ".....|.....|#.##.|##..#|#...#|#...#|#...#",        // n
    ".....|.....|.###.|#...#|#...#|#...#|.###.",        // o
    ".....|.....|####.|#...#|#...#|#...#|####.|#....|#....",  // p
    ".....|.....|.####|#...#|#...#|#...#|.####|....#|....#",  // q
    "....|....|#.##|##..|#...|#...|#...",               // r
    "....|....|.###|#...|.##.|...#|###.",               // s
    "....|.#..|####|.#..|.#..|.#..|..##",               // t
    ".....|.....|#...#|#...#|#...#|#..##|.##.#",        // u
    ".....|.....|#...#|#...#|#...#|.#.#.|..#..",        // v
    ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#.",        // w
    ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#",        // x
    ".....|.....|#...#|#...#|#...#|#...#|.####|....#|.###.",  // y
    ".....|.....|#####|...#.|..#..|.#...|#####",        // z
    "..#|.#.|.#.|#..|.#.|.#.|..#",                      // {
    "#|#|#|#|#|#|#|#|#",                                // |
    "#..|.#.|.#.|..#|.#.|.#.|#..",                      // }
    ".....|.....|.....|.##.#|#.##.",                    // ~
};

constexpr int CELL_H = 10;
constexpr int PER_ROW = 16;
constexpr int BORDER = 255;  // the palette index between cells
constexpr int INK = 1;

int Glyph_Width(const char *g)
{
    const char *bar = std::strchr(g, '|');
    return bar ? static_cast<int>(bar - g) : static_cast<int>(std::strlen(g));
}

// Every row of a glyph as wide as its first, and no more rows than the cell
// holds below its empty top row.
bool Glyph_Is_Sound(const char *g)
{
    int w = Glyph_Width(g), run = 0, rows = 1;
    for (const char *c = g; *c; c++) {
        if (*c == '|') {
            if (run != w)
                return false;
            run = 0;
            rows++;
        } else {
            run++;
        }
    }
    return run == w && rows <= CELL_H - 1;
}

}  // namespace

BITMAP *Paint_Font_Sheet()
{
    for (const char *g : GLYPHS)
        if (!Glyph_Is_Sound(g))
            return nullptr;
    // Lay the cells out to find the sheet's width: one border column before
    // every cell and after the last one of a row.
    int width = 0;
    for (int row = 0; row * PER_ROW < 95; row++) {
        int w = 1;
        for (int i = row * PER_ROW; i < 95 && i < (row + 1) * PER_ROW; i++)
            w += Glyph_Width(GLYPHS[i]) + 1 + 1;
        if (w > width)
            width = w;
    }
    int rows = (95 + PER_ROW - 1) / PER_ROW;
    int height = 1 + rows * (CELL_H + 1);

    BITMAP *sheet = create_bitmap_ex(8, width, height);
    clear_to_color(sheet, BORDER);
    for (int i = 0; i < 95; i++) {
        int row = i / PER_ROW;
        int x = 1;
        for (int k = row * PER_ROW; k < i; k++)
            x += Glyph_Width(GLYPHS[k]) + 1 + 1;
        int y = 1 + row * (CELL_H + 1);
        int w = Glyph_Width(GLYPHS[i]) + 1;
        rectfill(sheet, x, y, x + w - 1, y + CELL_H - 1, 0);
        int gy = 1, gx = 0;
        for (const char *c = GLYPHS[i]; *c; c++) {
            if (*c == '|') {
                gy++;
                gx = 0;
                continue;
            }
            if (*c == '#')
                putpixel(sheet, x + gx, y + gy, INK);
            gx++;
        }
    }
    return sheet;
}

void Font_Palette(PALETTE pal)
{
    for (int i = 0; i < 256; i++)
        pal[i] = RGB{0, 0, 0, 0};
    pal[INK] = RGB{63, 63, 63, 0};
    pal[BORDER] = RGB{63, 63, 0, 0};
}

int Save_Font(const char *dir, FONT **made)
{
    BITMAP *sheet = Paint_Font_Sheet();
    if (!sheet) {
        std::fprintf(stderr, "vasteron_paint: a glyph of the font is malformed\n");
        return 1;
    }
    PALETTE pal;
    Font_Palette(pal);
    const std::string file = Path_In(dir, FONT_FILE);
    const char *path = file.c_str();
    int failed = save_pcx(path, sheet, pal);
    destroy_bitmap(sheet);
    if (failed) {
        std::fprintf(stderr, "vasteron_paint: cannot write %s\n", path);
        return 1;
    }
    // Read it back the way the game does, and paint the panels' lettering
    // with what the game will see.
    PALETTE back;
    *made = load_font(path, back, nullptr);
    if (!*made) {
        std::fprintf(stderr, "vasteron_paint: %s does not load as a font\n", path);
        return 1;
    }
    return 0;
}
