// What the loader's tests share: the data files and sprite rectangles as the
// game's design gives them, good files written into a scratch folder, and
// loading in a child process that must refuse by name and leave nothing behind.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The files and the sprite rectangles are written out by hand from the game's
// design, on purpose: never point them at the game's own tables
// (data_files.h, sprite_atlas.h), or these tests could not fail.

// A row of SHEETS: a data file, the global the loader fills from it, its size.
struct Sheet_Row {
    const char *file;
    BITMAP **sheet;
    int w, h;  // a synthetic sheet just reaches the extent of its rectangles
};
extern const Sheet_Row SHEETS[10];

extern const char INFO_FONT_FILE[];

// A row of RECTS: a sprite, its global, the sheet it is cut from and where.
struct Rect_Row {
    const char *name;
    BITMAP **sprite;
    BITMAP **sheet;
    int x, y, w, h;
};
extern const Rect_Row RECTS[30];

// Every global the loader fills, for "nothing left dangling".
std::vector<BITMAP **> All_Bitmap_Globals();

// A sheet pixel's colour tells where it stands, so a sprite's first pixel
// shows which corner of the sheet it was cut from (exact at 24 and 32 bits).
int Coded_Colour(int depth, int x, int y);

// A 24-bit sheet of w x h in coded colours.
void Write_Sheet(const char *file, int w, int h);

constexpr int GLYPH_W = 6, GLYPH_H = 9, GLYPHS_A_ROW = 16;

// A font of `glyphs` characters from space on, in the library's grid layout.
void Write_Font(const char *file, int glyphs);

// The ten sheets at their sizes above and a whole font.
void Write_Good_Files();

// 1 GiB of address space for a child, so a huge allocation fails loudly
// (not under the address sanitizer, which reserves terabytes for itself).
void Limit_Address_Space();

// The real game prints the reason and ends with -1; so does the child, after
// proving that the failed load left nothing behind and `font` still works.
// A load that succeeds ends it with 0 and "loaded".
[[noreturn]] void Load_In_Child();

// `text` with every character a regular expression gives meaning escaped.
std::string Escaped(const std::string &text);

// The most memory any child of this process has held.
long Children_Peak_Megabytes();

// The library at 32 bits, in a scratch folder of its own that is removed
// afterwards with everything in it; what was loaded is released.
class Assets : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads in a child, expects status -1 with `reason` for `file`, quickly.
    void Expect_Refused(const std::string &file, const std::string &reason);

    std::string old_cwd_, dir_;
};

// Every sprite of the table cut from its sheet at its size and the depth
// given; with coded sheets at 32 bits, from its corner too.
void Expect_Table_Sprites(int depth, bool coded_sheets);
