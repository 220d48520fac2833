// Decoding the sheets on helper threads: compressed and palette sheets come
// out as the library reads each alone, the first bad file in loading order is
// named, and sheets set loading early are taken over or released.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "artwork/asset_loading.h"
#include "artwork/assets.h"
#include "artwork/decoding.h"
#include "asset_fixture.h"
#include "file_bytes.h"
#include "headless.h"
#include "picture_bytes.h"

namespace {

// The ship sheet saved RLE8 compressed, rows of one run each: colour 2 in
// the top 40 rows, colour 1 below.
TEST_F(Assets, RunLengthCompressedSheetsLoad)
{
    Write_Good_Files();
    Bytes stream;
    for (int row = 0; row < 101; row++)   // the bottom row first
        stream.insert(stream.end(), {50, row < 61 ? uint8_t(1) : uint8_t(2), 0, 0});
    stream.insert(stream.end(), {0, 1});
    Write_Bytes("Space_ship_1.bmp", Make_Rle_Bmp(50, 101, 8, stream));

    char why[ASSET_ERROR_SIZE] = "";
    ASSERT_TRUE(Load_Assets(why)) << why;
    EXPECT_EQ(SpaceShips->w, 50);
    EXPECT_EQ(SpaceShips->h, 101);
    EXPECT_EQ(bitmap_color_depth(SpaceShips), 32);
    const int top = getpixel(SpaceShips, 0, 0), bottom = getpixel(SpaceShips, 49, 100);
    EXPECT_NE(top, bottom);
    EXPECT_EQ(Count_Colour(SpaceShips, 0, 0, 49, 39, top), 50 * 40);
    EXPECT_EQ(Count_Colour(SpaceShips, 0, 40, 49, 100, bottom), 50 * 61);
}

// Palette sheets (here all ten, each with a palette of its own) are
// converted through the library's one current palette: loaded together they
// still come out as each alone, as load_bitmap reads it by name.
TEST_F(Assets, PaletteSheetsKeepTheirOwnColours)
{
    Write_Font(INFO_FONT_FILE, 95);
    for (int i = 0; i < 10; i++) {
        const Sheet_Row &made = SHEETS[i];
        BITMAP *sheet = create_bitmap_ex(8, made.w, made.h);
        for (int y = 0; y < made.h; y++)
            for (int x = 0; x < made.w; x++)
                putpixel(sheet, x, y, (x / 3 + y / 5) % 256);
        PALETTE palette;
        for (int c = 0; c < 256; c++)
            palette[c] = RGB{static_cast<unsigned char>((c * (i + 3)) % 64), static_cast<unsigned char>((c + 7 * i) % 64),
                             static_cast<unsigned char>((63 - c / 4 + i) % 64), 0};
        ASSERT_EQ(save_bmp(made.file, sheet, palette), 0) << made.file;
        destroy_bitmap(sheet);
    }

    char why[ASSET_ERROR_SIZE] = "";
    ASSERT_TRUE(Load_Assets(why)) << why;
    for (const Sheet_Row &made : SHEETS) {
        BITMAP *alone = load_bitmap(made.file, NULL);
        ASSERT_NE(alone, nullptr) << made.file;
        EXPECT_EQ(Differing_Pixels(*made.sheet, alone), 0) << made.file;
        destroy_bitmap(alone);
    }
}

// The sheets are loaded side by side, yet with several files bad the one
// named is the first of them in loading order, the font before every sheet.
TEST_F(Assets, TheFirstBadFileInLoadingOrderIsNamed)
{
    struct Case {
        std::vector<std::string> missing;
        std::string named;
    };
    const Case CASES[] = {
        {{"Gui_radar_stuff.bmp", INFO_FONT_FILE}, INFO_FONT_FILE},
        {{"Info_Bracket.bmp", "Star_Types.bmp", "GAME_Logo.BMP"}, "Star_Types.bmp"},
        {{"Gui_radar_stuff.bmp", "Space_gui.bmp"}, "Space_gui.bmp"},
    };
    for (const Case &c : CASES) {
        Write_Good_Files();
        for (const std::string &file : c.missing)
            std::remove(file.c_str());
        Expect_Refused(c.named, "file is missing");
    }
}

// The start-up sets the sheets loading before the devices go in: the load
// takes them over from there, and a start-up that ends before the load
// leaves nothing behind.
TEST_F(Assets, SheetsSetLoadingEarlyAreTakenOverOrReleased)
{
    Write_Good_Files();
    Start_Loading_Sheets();
    Release_Assets();
    for (BITMAP **global : All_Bitmap_Globals())
        EXPECT_EQ(*global, nullptr);

    Start_Loading_Sheets();
    char why[ASSET_ERROR_SIZE] = "";
    ASSERT_TRUE(Load_Assets(why)) << why;
    Expect_Table_Sprites(32, true);
}

}  // namespace
