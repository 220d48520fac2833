// The checks every data file passes before the library reads it: each kind of
// damage refused by name, quickly and in little memory; the font's limits to
// the glyph; whatever passes, the library reads; and the checks on their own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "artwork/asset_checks.h"
#include "asset_fixture.h"
#include "file_bytes.h"
#include "headless.h"
#include "picture_bytes.h"

namespace {

// One way to spoil one file, and the reason expected for it. The bytes come from a function and
// not from a stored value because some cases draw with the library and write scratch files; the
// table is set up before any test runs, when the library may not have been started.
struct Damage {
    const char *what;
    const char *file;
    std::function<Bytes()> bytes;
    const char *reason;
};

const char NEWER[] = "has a newer BMP header (version 4 or 5); save it as a Windows 3 BMP";
const char BAD_WIDTH[] = "width is not between 1 and 4096 pixels";
const char BAD_HEIGHT[] = "height is not between 1 and 4096 pixels";
const char OVERRUN[] = "has a compressed run that overruns its row; save it uncompressed";

Bmp_Fields Sized(int32_t w, int32_t h, long long data = 200)
{
    Bmp_Fields f;
    f.w = w;
    f.h = h;
    f.data = data;
    return f;
}

// Encoded runs of 200 pixels on a 4-pixel row.
Bytes Rle_Past_A_Row(uint16_t bits)
{
    // Forty pairs of count and value: 80 bytes that unpack to 8000 pixels for a picture of 8. The
    // same bytes serve both depths, since a run has the same shape in each: RLE8 repeats 0x17,
    // RLE4 alternates the colours 1 and 7.
    Bytes stream;
    for (int i = 0; i < 40; i++) {
        stream.push_back(200);
        stream.push_back(0x17);
    }
    return Make_Rle_Bmp(4, 2, bits, stream);
}

// A font picture that is really a PCX, but of the given picture.
Bytes Pcx_Of(BITMAP *picture)
{
    // Takes over the picture and destroys it, so the caller must not use it afterwards. The bytes
    // make a round trip through a scratch file in the current directory, which is removed again.
    PALETTE palette = {};
    save_pcx("picture.pcx", picture, palette);
    destroy_bitmap(picture);
    Bytes b = Read_Bytes("picture.pcx");
    std::remove("picture.pcx");
    return b;
}

// Bytes of a font picture with this many glyphs, counted from space, so 95 reaches the tilde.
Bytes Font_Of(int glyphs)
{
    Write_Font("picture.pcx", glyphs);
    Bytes b = Read_Bytes("picture.pcx");
    std::remove("picture.pcx");
    return b;
}

// The expected reasons also fix the order of the checks. A picture too large both ways is refused
// for its width, and an oversized one whose pixels are missing as well is refused for its size,
// not as truncated: dimensions are judged before anything is computed from them. A PCX window
// turned round counts as a bad width, since 0 - 10 + 1 is -9.
const Damage DAMAGES[] = {
    {"RLE8 with runs past a row", "Star_Types.bmp", [] { return Rle_Past_A_Row(8); }, OVERRUN},
    {"RLE4 with runs past a row", "Space_ship_1.bmp", [] { return Rle_Past_A_Row(4); }, OVERRUN},
    {"width x height overflows int", "BMP_Planets_Rocky.bmp", [] { return Make_Bmp(Sized(0x40000000, 4)); }, BAD_WIDTH},
    {"65536 x 65536", "Wallpaper.bmp", [] { return Make_Bmp(Sized(65536, 65536)); }, BAD_WIDTH},
    {"20000 x 20000 in 300 bytes", "Info_Bracket.bmp", [] { return Make_Bmp(Sized(20000, 20000, 246)); }, BAD_WIDTH},
    {"20000 rows", "GAME_Logo.BMP", [] { return Make_Bmp(Sized(4, 20000)); }, BAD_HEIGHT},
    {"no width", "VYR_Logo.BMP", [] { return Make_Bmp(Sized(0, 2)); }, BAD_WIDTH},
    {"negative width", "VYR_Logo.BMP", [] { return Make_Bmp(Sized(-4, 2)); }, BAD_WIDTH},
    {"huge pixel offset", "VYR_Logo.BMP",
     [] {
         // Bytes 10 to 13 hold the offset of the pixels, lowest byte first, so this makes it
         // 0x7FFFFFFF, the largest signed 32-bit value. Adding anything to it in an int would
         // overflow.
         Bytes b = Make_Bmp(Bmp_Fields());
         b[10] = b[11] = b[12] = 0xFF;
         b[13] = 0x7F;
         return b;
     },
     "pixel data offset lies past the end of the file"},
    {"pixel offset inside the header", "VYR_Logo.BMP",
     [] {
         Bmp_Fields f;
         // The file header alone takes 14 bytes and the smallest picture header 12 more, so no
         // pixels can start before byte 26.
         f.offset = 20;
         return Make_Bmp(f);
     },
     "pixel data offset points into the header"},
    {"108-byte header", "Space_gui.bmp",
     [] {
         Bmp_Fields f;
         f.header = 108;
         return Make_Bmp(f);
     },
     NEWER},
    {"124-byte header", "Space_gui.bmp",
     [] {
         Bmp_Fields f;
         f.header = 124;
         return Make_Bmp(f);
     },
     NEWER},
    {"64-byte header", "Space_gui.bmp",
     [] {
         Bmp_Fields f;
         f.header = 64;
         return Make_Bmp(f);
     },
     "has a BMP header of an unknown kind; save it as a Windows 3 BMP"},
    {"top-down rows", "BMP_Planets_Gasoids.bmp", [] { return Make_Bmp(Sized(4, -2, -1)); },
     "stores its rows top-down; save it as a plain Windows 3 BMP"},
    {"2 bits a pixel", "Gui_radar_stuff.bmp",
     [] {
         Bmp_Fields f;
         f.bits = 2;
         return Make_Bmp(f);
     },
     "has a bit depth the library cannot read (1, 4, 8, 16, 24 or 32 bits)"},
    {"BGR colour masks", "Gui_radar_stuff.bmp",
     [] {
         Bmp_Fields f;
         f.bits = 32;
         f.compression = 3;
         // Red and blue change places compared with the 32-bit masks that
         // OtherReadableKindsOfBmpPass accepts. The depth and the compression are fine; only the
         // order of the channels is refused.
         f.masks = {0xFF, 0xFF00, 0xFF0000};
         return Make_Bmp(f);
     },
     "has colour masks the library cannot read; save it as a 24-bit Windows 3 BMP"},
    {"JPEG inside", "Gui_radar_stuff.bmp",
     [] {
         Bmp_Fields f;
         f.compression = 4;
         return Make_Bmp(f);
     },
     "uses a compression the library cannot read; save it uncompressed"},
    {"pixels one byte short", "Gui_radar_stuff.bmp",
     [] {
         Bmp_Fields f;
         // Two rows of 12 bytes would be 24, so 23 leaves the last row incomplete.
         f.data = 2 * 12 - 1;
         return Make_Bmp(f);
     },
     "file is truncated"},
    {"sheet too small for its sprites", "Gui_radar_stuff.bmp",
     [] {
         // The sheet is a sound picture, and only the atlas rules it out: the sprite named in the
         // reason starts at column 108, and this sheet ends at 99.
         Write_Sheet("picture.bmp", 100, 50);
         Bytes b = Read_Bytes("picture.bmp");
         std::remove("picture.bmp");
         return b;
     },
     "sprite's origin lies outside its sheet (Radar_VertLine at 108, 0 on a 100 x 50 sheet)"},
    {"PCX that is not a font grid", INFO_FONT_FILE,
     [] {
         BITMAP *picture = create_bitmap_ex(8, 64, 64);
         // Only colours 3 and 1 are used. Glyph boxes are framed in colour 255, so none can be
         // found here.
         clear_to_color(picture, 3);
         circlefill(picture, 32, 32, 20, 1);
         return Pcx_Of(picture);
     },
     "holds no glyph boxes; frame each character in colour 255"},
    {"half a font", INFO_FONT_FILE, [] { return Font_Of(47); },
     "font lacks characters between space and tilde"},
    {"grid of too many glyphs", INFO_FONT_FILE, [] { return Font_Of(FONT_GLYPH_LIMIT + 1); },
     "holds more glyph boxes than there are characters from 32 to 255"},
    {"24-bit PCX", INFO_FONT_FILE, [] { return Make_Pcx(0, 0, 9, 9, 10, Bytes(400, 0x20), 8, 3); },
     "is not a 256-colour PCX; save the font with 8 bits in one plane"},
    {"monochrome PCX", INFO_FONT_FILE, [] { return Make_Pcx(0, 0, 9, 9, 2, Bytes(40, 0x20), 1, 1); },
     "is not a 256-colour PCX; save the font with 8 bits in one plane"},
    {"PCX window turned round", INFO_FONT_FILE, [] { return Make_Pcx(10, 0, 0, 10, 16, Bytes(400, 0x20)); },
     BAD_WIDTH},
    {"PCX of 65536 x 65536", INFO_FONT_FILE, [] { return Make_Pcx(0, 0, 65535, 65535, 65535, Bytes(300, 0x20)); },
     BAD_WIDTH},
    {"PCX of no bytes a line", INFO_FONT_FILE, [] { return Make_Pcx(0, 0, 9, 9, 0, Bytes(100, 0x20)); },
     "bytes per line do not fit the width"},
    {"PCX whose runs end a line early", INFO_FONT_FILE,
     [] {
         Bytes runs;
         // Each pair is a run of 63 bytes, the longest a PCX can encode. Ninety-nine of them
         // unpack to 6237 bytes, while 100 lines of 100 bytes need 10000.
         for (int i = 0; i < 99; i++) {
             runs.push_back(0xC0 | 63);
             runs.push_back(0xFF);
         }
         return Make_Pcx(0, 0, 99, 99, 100, runs);
     },
     "file is truncated"},
    {"PCX not run-length encoded", INFO_FONT_FILE,
     [] {
         Bytes b = Make_Pcx(0, 0, 9, 9, 10, Bytes(100, 0x20));
         // Byte 2 of a PCX header tells how the pixels are stored, with 1 for run-length encoding.
         b[2] = 0;
         return b;
     },
     "is not run-length encoded"},
};

TEST_F(Assets, DamagedHeadersAreRefusedQuicklyAndSmall)
{
    // All files start out good and each damage is undone before the next, so the file under test
    // is the only one that can be refused.
    Write_Good_Files();
    for (const Damage &damage : DAMAGES) {
        SCOPED_TRACE(damage.what);
        const Bytes good = Read_Bytes(damage.file);
        ASSERT_TRUE(Write_Bytes(damage.file, damage.bytes()));
        // The exact reason is compared, not only the refusal, so a check that catches the damage
        // by accident under another name fails.
        Expect_Refused(damage.file, damage.reason);
        ASSERT_TRUE(Write_Bytes(damage.file, good));
    }
    // Pixels for the 20000 x 20000 header would take 400 megabytes even at one byte each. Staying
    // below 200 shows that no size was believed before it was checked.
    EXPECT_LT(Children_Peak_Megabytes(), 200);
}

// The font's limits, each taken exactly: a glyph box for every character
// from 32 to 255 is the most a font may hold, and one from space to tilde
// is the least.
TEST_F(Assets, FontLimitsHoldToTheGlyph)
{
    // 255 - 32 + 1 is 224, the full set. One box more would stand for a character past 255.
    const Bytes all_characters = Font_Of(224);
    EXPECT_EQ(Check_Font_Grid(all_characters.data(), all_characters.size()), nullptr);
    const Bytes one_too_many = Font_Of(225);
    EXPECT_STREQ(Check_Font_Grid(one_too_many.data(), one_too_many.size()),
                 "holds more glyph boxes than there are characters from 32 to 255");

    struct Case {
        int glyphs;   // from space on
        // 126 - 32 + 1 is 95, and with 94 glyphs the font ends at '}', just short of the tilde.
        // Both numbers are far below the grid's upper limit, so only the lower limit is at work.
        const char *reason;
    } cases[] = {{95, nullptr}, {94, "font lacks characters between space and tilde"}};
    for (const Case &c : cases) {
        Write_Font("font.pcx", c.glyphs);
        PALETTE palette;
        // Check_Font judges a loaded font, whereas Check_Font_Grid works on the bytes of the file
        // before the library sees them.
        FONT *f = load_font("font.pcx", palette, nullptr);
        ASSERT_NE(f, nullptr) << c.glyphs;
        const char *reason = Check_Font(f);
        // Both reasons may be null, which a std::string can't be built from, so null becomes an
        // empty text before the two are compared.
        EXPECT_EQ(reason ? std::string(reason) : "", c.reason ? std::string(c.reason) : "") << c.glyphs << " glyphs";
        destroy_font(f);
    }
}

// Returns a damaged copy and leaves the original alone. The good file must not be empty and header
// must lie between 1 and its size, since both are used as divisors and to pick positions.
Bytes Mutated(const Bytes &good, std::mt19937 &random, std::size_t header)
{
    Bytes b = good;
    const int changes = 1 + random() % 4;
    for (int i = 0; i < changes; i++) {
        // Two changes in three are aimed at the header, where a single byte can alter sizes,
        // offsets or depth. Spread evenly, most would only recolour a pixel of a larger file.
        const std::size_t at = random() % 3 ? random() % header : random() % b.size();
        // Four times in five a random value, otherwise 0 or 0xFF with equal chance, because such
        // extremes are what tends to upset sizes and counts.
        b[at] = static_cast<unsigned char>(random() % 5 ? random() : (random() % 2 ? 0 : 0xFF));
    }
    // One copy in four is also cut, to any length from 0 up to one byte less than the whole.
    if (random() % 4 == 0)
        b.resize(random() % b.size());
    return b;
}

// Every damaged copy that the checks let through goes to the library; a crash
// or a refusal there ends the child with a status of its own.
[[noreturn]] void Load_Mutants(const Bytes &sheet, const Bytes &font_file)
{
    Limit_Address_Space();
    // A fixed seed makes this generator give the same numbers on each run, so a mutant that fails
    // once will fail again.
    std::mt19937 random(2024);
    int accepted = 0;
    for (int i = 0; i < 3000; i++) {
        // 54 is the 14-byte file header plus the 40-byte picture header. The font below uses 128,
        // the size of a PCX header.
        const Bytes b = Mutated(sheet, random, 54);
        if (Check_Bmp(b.data(), b.size()))
            continue;
        accepted++;
        Write_Bytes("try.bmp", b);
        BITMAP *loaded = load_bitmap("try.bmp", NULL);
        // The exit codes tell the failures apart: 2 for a sheet the library refused, 3 for a font
        // it refused, 4 for too few accepted copies. A crash ends the child by a signal instead.
        if (!loaded || loaded->w < 1 || loaded->h < 1)
            std::exit(2);
        destroy_bitmap(loaded);
    }
    for (int i = 0; i < 1500; i++) {
        const Bytes b = Mutated(font_file, random, 128);
        if (Check_Font_Grid(b.data(), b.size()))
            continue;
        accepted++;
        Write_Bytes("try.pcx", b);
        PALETTE palette;
        FONT *loaded = load_font("try.pcx", palette, NULL);
        if (!loaded)
            std::exit(3);
        // The answer is not used, since a damaged font may rightly be found incomplete. The call
        // is here so that a crash inside the check would show.
        Check_Font(loaded);
        destroy_font(loaded);
    }
    // The death test looks for the word "accepted" in the child's error output, so this line is
    // part of the test and not just a trace.
    std::fprintf(stderr, "accepted %d\n", accepted);
    // If the checks refused nearly everything, the loops would load almost nothing and prove
    // little. More than 100 of the 4500 copies have to get through.
    std::exit(accepted > 100 ? 0 : 4);
}

// Whatever gets past the checks, the library reads without a crash: thousands
// of damaged copies of a good sheet and of the font, in one child.
TEST_F(Assets, WhatPassesTheChecksTheLibraryReads)
{
    Write_Sheet("sheet.bmp", 37, 11);
    Write_Font("font.pcx", 95);
    const Bytes sheet = Read_Bytes("sheet.bmp");
    const Bytes font_file = Read_Bytes("font.pcx");
    // The statement runs in a child process and the parent sees only its exit status and error
    // output, so a crash in the library fails this one test without stopping the others.
    EXPECT_EXIT(Load_Mutants(sheet, font_file), ::testing::ExitedWithCode(0), "accepted");
}

TEST(Asset_Checks, RowsArePaddedToWholeWords)
{
    struct Case {
        int w;
        uint16_t bits;
        // Bytes a row takes: the bits rounded up to whole 32-bit words. 33 pixels of 1 bit need
        // two words, so 8 bytes; 5 pixels of 24 bits are 120 bits, so four words or 16 bytes.
        int stride;
    } cases[] = {{33, 1, 8}, {32, 1, 4}, {9, 4, 8}, {5, 8, 8}, {4, 8, 4}, {3, 16, 8}, {5, 24, 16}, {1, 24, 4}, {3, 32, 12}};
    for (const Case &c : cases) {
        Bmp_Fields f;
        f.w = c.w;
        f.bits = c.bits;
        f.h = 3;
        // Exactly three padded rows. Passing here shows that no more is asked for than needed, and
        // failing with one byte less shows that the padding of the last row is counted too.
        f.data = 3 * c.stride;
        const Bytes exact = Make_Bmp(f);
        EXPECT_EQ(Check_Bmp(exact.data(), exact.size()), nullptr) << c.w << " x " << c.bits;
        const Bytes short_one(exact.begin(), exact.end() - 1);
        EXPECT_STREQ(Check_Bmp(short_one.data(), short_one.size()), "file is truncated") << c.w << " x " << c.bits;
    }
}

TEST(Asset_Checks, OtherReadableKindsOfBmpPass)
{
    Bmp_Fields os2;
    // The 12-byte header is the old OS/2 form, the only one accepted here besides the Windows 3
    // header.
    os2.header = 12;
    Bmp_Fields os2_paletted = os2;
    os2_paletted.bits = 8;
    Bmp_Fields masks_565;
    masks_565.bits = 16;
    masks_565.compression = 3;
    // Five, six and five bits for red, green and blue; the 555 variant below gives green five.
    // Both copies inherit the compression value that says masks are present.
    masks_565.masks = {0xF800, 0x07E0, 0x001F};
    Bmp_Fields masks_555 = masks_565;
    masks_555.masks = {0x7C00, 0x03E0, 0x001F};
    Bmp_Fields masks_32 = masks_565;
    masks_32.bits = 32;
    masks_32.masks = {0xFF0000, 0xFF00, 0xFF};
    for (const Bmp_Fields &f :
         {os2, os2_paletted, masks_565, masks_555, masks_32, Sized(4096, 1, -1), Sized(1, 4096, -1)}) {
        const Bytes b = Make_Bmp(f);
        EXPECT_EQ(Check_Bmp(b.data(), b.size()), nullptr) << f.header << " " << f.bits << " " << f.w;
    }
    // The limit of 4096 is tested from both sides: the list above holds pictures of exactly 4096
    // in each direction, and these two are one pixel over. The tall one uses the OS/2 header, so
    // the limit is shown to hold for that form as well.
    Bmp_Fields os2_tall = os2;
    os2_tall.h = 4097;
    os2_tall.data = 100;
    const Bytes tall = Make_Bmp(os2_tall);
    EXPECT_STREQ(Check_Bmp(tall.data(), tall.size()), "height is not between 1 and 4096 pixels");
    const Bytes wide = Make_Bmp(Sized(4097, 1, -1));
    EXPECT_STREQ(Check_Bmp(wide.data(), wide.size()), "width is not between 1 and 4096 pixels");
}

// The library's pixels of an RLE picture (colour indices, rows top first).
std::vector<int> Rle_Pixels(const Bytes &bmp, int w, int h)
{
    char dir[] = "/tmp/vasteron_rle_XXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/rle.bmp";
    Write_Bytes(file, bmp);
    // Keeps the picture at 8 bits, where getpixel returns the colour index. Converted to the
    // screen's depth it would return mixed colours that the expected lists could not match.
    set_color_conversion(COLORCONV_NONE);
    BITMAP *picture = load_bitmap(file.c_str(), NULL);
    set_color_conversion(COLORCONV_TOTAL);
    std::remove(file.c_str());
    rmdir(dir);
    std::vector<int> pixels;
    // A picture the library refuses gives an empty list, which matches none of the expected ones,
    // so the caller's comparison fails without a crash here.
    if (!picture)
        return pixels;
    EXPECT_EQ(picture->w, w);
    EXPECT_EQ(picture->h, h);
    for (int y = 0; y < picture->h; y++)
        for (int x = 0; x < picture->w; x++)
            pixels.push_back(getpixel(picture, x, y));
    destroy_bitmap(picture);
    return pixels;
}

// Valid compressed pixels pass, and the library reads them as the format
// describes them. Expected pixels worked out by hand from the format.
TEST(Asset_Checks, ValidRleBmpsPassAndReadAsTheFormatSays)
{
    Start_Headless(32);
    struct Case {
        const char *what;
        int w, h;
        uint16_t bits;
        // A nonzero byte is a count and the next one its colour. After a 0 comes a code: 0 ends
        // the row, 1 ends the picture, 2 jumps right and up by the next two bytes, and 3 or more
        // copies that many pixels, padded to an even number of bytes. In RLE4 a copy of 5 takes
        // three bytes, 0x34 0x56 0x70, and one of padding.
        Bytes stream;
        // Rows are listed top first while the stream starts at the bottom, so the order is
        // reversed. In the jumping case a 6 lands in column 0 of the bottom row; the jump of 2
        // right and 1 up then leads to column 3 of the middle row, where the 8 goes.
        std::vector<int> pixels;
    } cases[] = {
        {"RLE8 runs, a padded copy and row ends", 4, 3, 8,
         {4, 5, 0, 0,  0, 3, 1, 2, 3, 0, 1, 9, 0, 0,  2, 7, 0, 0,  0, 1},
         {7, 7, 0, 0,  1, 2, 3, 9,  5, 5, 5, 5}},
        {"RLE8 ending early: the rows not reached stay 0", 3, 3, 8,
         {3, 4, 0, 1},
         {0, 0, 0,  0, 0, 0,  4, 4, 4}},
        {"RLE8 jumping right and up", 4, 3, 8,
         {1, 6, 0, 2, 2, 1, 1, 8, 0, 0, 4, 3, 0, 0, 0, 1},
         {3, 3, 3, 3,  0, 0, 0, 8,  6, 0, 0, 0}},
        {"RLE8 whole row in one copy, then the end mark", 3, 1, 8,
         {0, 3, 7, 8, 9, 0, 0, 1},
         {7, 8, 9}},
        {"RLE4 runs alternate, copies come four to a word", 5, 2, 4,
         {5, 0x12, 0, 0,  0, 5, 0x34, 0x56, 0x70, 0x00, 0, 0,  0, 1},
         {3, 4, 5, 6, 7,  1, 2, 1, 2, 1}},
        {"RLE4 ending on the top row with the end mark", 2, 1, 4,
         {2, 0x9A, 0, 1},
         {9, 10}},
    };
    for (const Case &c : cases) {
        const Bytes b = Make_Rle_Bmp(c.w, c.h, c.bits, c.stream);
        EXPECT_EQ(Check_Bmp(b.data(), b.size()), nullptr) << c.what;
        EXPECT_EQ(Rle_Pixels(b, c.w, c.h), c.pixels) << c.what;
    }
}

// Every stream the library would write outside its row or picture, or read
// past the end of, is refused by name; on a 4 x 2 picture unless told.
TEST(Asset_Checks, RleStreamsLeavingTheirRowOrPictureAreRefused)
{
    const char JUMP[] = "has a compressed jump that leaves the picture";
    const char CUT[] = "file is truncated";
    struct Case {
        const char *what;
        uint16_t bits;
        // On a row of 4, runs of 3 and 2 add up to 5 and overrun. A jump may land exactly on
        // column 4, and only the next pixel is then refused as an overrun; from column 2 a jump of
        // 3 reaches 5 and is refused as a jump. Going up 2 from the bottom of a picture 2 high
        // leaves it too.
        Bytes stream;
        const char *reason;
    } cases[] = {
        {"a run past its row", 8, {5, 1, 0, 0, 4, 1, 0, 1}, OVERRUN},
        {"pixels past the row, as padding", 8, {4, 1, 2, 0, 0, 0, 4, 1, 2, 0, 0, 0, 0, 1}, OVERRUN},
        {"runs adding up past the row", 8, {3, 1, 2, 1, 0, 1}, OVERRUN},
        {"a copy past its row", 8, {0, 5, 1, 2, 3, 4, 5, 0, 0, 1}, OVERRUN},
        {"a run after a jump to the row's end", 8, {0, 2, 4, 0, 1, 1, 0, 1}, OVERRUN},
        {"a jump right past the row", 8, {2, 1, 0, 2, 3, 0, 0, 1}, JUMP},
        {"a jump up past the top", 8, {0, 2, 0, 2, 0, 1}, JUMP},
        {"more rows than its height", 8, {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1},
         "has more compressed rows than its height"},
        {"no end mark after the last row", 8, {4, 1, 0, 0, 4, 1, 0, 0}, CUT},
        {"ending inside a row", 8, {2, 1}, CUT},
        {"no pixels at all", 8, {}, CUT},
        {"a code without its value", 8, {2}, CUT},
        {"a copy cut short", 8, {0, 4, 1, 2}, CUT},
        {"a copy without its padding byte", 8, {0, 3, 1, 2, 3}, CUT},
        {"a jump cut short", 8, {0, 2, 1}, CUT},
        {"RLE4: a run past its row", 4, {5, 0x12, 0, 1}, OVERRUN},
        {"RLE4: a copy past its row", 4, {0, 5, 0x12, 0x34, 0x50, 0, 0, 1}, OVERRUN},
        {"RLE4: a copy short of its word", 4, {0, 3, 0x12}, CUT},
    };
    for (const Case &c : cases) {
        const Bytes b = Make_Rle_Bmp(4, 2, c.bits, c.stream);
        EXPECT_STREQ(Check_Bmp(b.data(), b.size()), c.reason) << c.what;
    }

    // Only RLE8 at 8 bits and RLE4 at 4 bits.
    for (const auto &kind : {std::pair<uint16_t, uint32_t>{24, 1}, {4, 1}, {8, 2}, {1, 2}}) {
        Bmp_Fields f;
        f.bits = kind.first;
        f.compression = kind.second;
        f.data = 0;
        Bytes b = Make_Bmp(f);
        // The two bytes are the mark that ends a compressed picture, so the stream holds something
        // valid and the mismatch of depth and compression is what gets refused.
        b.insert(b.end(), {0, 1});
        EXPECT_STREQ(Check_Bmp(b.data(), b.size()),
                     "is run-length compressed at a depth other than RLE8's 8 bits or RLE4's 4 bits")
            << kind.first << " bits, compression " << kind.second;
    }
}

// Each shorter length of a good file is tried, from 0 up to one byte missing. The font's loop
// stops 769 bytes before the end, which is the marker byte and the 256 palette entries of 3 bytes
// that follow the pixels.
TEST(Asset_Checks, EveryCutOfAGoodFileIsRefused)
{
    Start_Headless(32);
    char dir[] = "/tmp/vasteron_cuts_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string sheet_file = std::string(dir) + "/s.bmp", font_file = std::string(dir) + "/f.pcx";
    Write_Sheet(sheet_file.c_str(), 13, 7);
    Write_Font(font_file.c_str(), 95);
    const Bytes sheet = Read_Bytes(sheet_file), font_bytes = Read_Bytes(font_file);
    std::remove(sheet_file.c_str());
    std::remove(font_file.c_str());
    rmdir(dir);

    // The whole files have to pass first; otherwise the refusals of their cuts would say nothing
    // about the cutting.
    ASSERT_EQ(Check_Bmp(sheet.data(), sheet.size()), nullptr);
    ASSERT_EQ(Check_Font_Grid(font_bytes.data(), font_bytes.size()), nullptr);
    for (std::size_t size = 0; size < sheet.size(); size++)
        EXPECT_NE(Check_Bmp(sheet.data(), size), nullptr) << size;
    // A copy of 3 with its padding byte and a run of 2 fill the first row of 5, and a run of 5
    // fills the second. Cuts thus fall within copies, padding, runs and marks.
    const Bytes rle = Make_Rle_Bmp(5, 2, 8, {0, 3, 1, 2, 3, 0, 2, 4, 0, 0, 5, 6, 0, 0, 0, 1});
    ASSERT_EQ(Check_Bmp(rle.data(), rle.size()), nullptr);
    for (std::size_t size = 0; size < rle.size(); size++)
        EXPECT_NE(Check_Bmp(rle.data(), size), nullptr) << "RLE8 cut at " << size;
    // The PCX's rows end where its trailing palette starts.
    for (std::size_t size = 0; size < font_bytes.size() - 769; size++)
        EXPECT_NE(Check_Font_Grid(font_bytes.data(), size), nullptr) << size;
}

TEST(Asset_Checks, SpriteOriginMustLieInsideItsSheet)
{
    // Only the origin must lie on the sheet and both sizes must be above 0; a far edge beyond the
    // sheet is allowed because drawing clips it. The extreme values guard the arithmetic: 10 +
    // INT_MAX overflows an int, so the check can't rely on adding position and size in that type.
    struct Case {
        int sheet_w, sheet_h, x, y, w, h;
        bool fine;
    } cases[] = {
        {219, 105, 108, 0, 111, 104, true},   // just fits
        {150, 105, 108, 0, 111, 104, true},   // runs past the edge: clipped
        {219, 105, 218, 104, 1, 1, true},     // last pixel
        {219, 105, 219, 0, 1, 1, false},      // one past the right edge
        {219, 105, 0, 105, 1, 1, false},      // one past the bottom
        {219, 105, -1, 0, 5, 5, false},       // left of the sheet
        {219, 105, 0, INT_MIN, 5, 5, false},  // far above it
        {219, 105, 0, 0, 0, 5, false},        // no width
        {219, 105, 0, 0, 5, -5, false},       // negative height
        {219, 105, 10, 10, INT_MAX, INT_MAX, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Check_Sprite_Rect(c.sheet_w, c.sheet_h, c.x, c.y, c.w, c.h) == nullptr, c.fine)
            << c.x << ", " << c.y << " " << c.w << " x " << c.h;
}

}  // namespace
