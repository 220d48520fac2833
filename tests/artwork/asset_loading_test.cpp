// Loading the artwork: the sprites cut from good sheets at the window's depth,
// the surfaces, the font and the blender, all released again; and each of the
// eleven files missing or damaged is named, in a child process each.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "artwork/asset_loading.h"
#include "artwork/assets.h"
#include "asset_fixture.h"
#include "file_bytes.h"
#include "headless.h"

namespace {

class Assets_At_Depth : public Assets, public ::testing::WithParamInterface<int> {};

TEST_P(Assets_At_Depth, GoodFilesGiveTheTableSpritesAtTheWindowDepth)
{
    const int depth = GetParam();
    set_color_depth(depth);
    Write_Good_Files();
    FONT *library_font = font;
    set_trans_blender(0, 0, 0, 255);

    char why[ASSET_ERROR_SIZE] = "";
    ASSERT_TRUE(Load_Assets(why)) << why;

    Expect_Table_Sprites(depth, true);
    for (const Sheet_Row &s : SHEETS) {
        ASSERT_NE(*s.sheet, nullptr) << s.file;
        EXPECT_EQ((*s.sheet)->w, s.w) << s.file;
        EXPECT_EQ((*s.sheet)->h, s.h) << s.file;
        EXPECT_EQ(bitmap_color_depth(*s.sheet), depth) << s.file;
    }
    ASSERT_NE(Buffer, nullptr);
    ASSERT_NE(RadarWindow, nullptr);
    EXPECT_EQ(Buffer->w, 815);
    EXPECT_EQ(Buffer->h, 615);
    EXPECT_EQ(RadarWindow->w, 115);
    EXPECT_EQ(RadarWindow->h, 115);
    EXPECT_TRUE(is_memory_bitmap(Buffer));
    EXPECT_TRUE(is_memory_bitmap(RadarWindow));
    EXPECT_EQ(bitmap_color_depth(Buffer), depth);

    // Our font, not the library's: 6 pixels a glyph, 9 rows.
    EXPECT_NE(font, library_font);
    EXPECT_EQ(text_height(font), GLYPH_H);
    EXPECT_EQ(text_length(font, "Sol"), 3 * GLYPH_W);

    // The blender mixes a translucent sprite in at 100 of 255 (16 bits lose
    // a little on the way).
    BITMAP *white = Solid_Bitmap(1, 1, makecol(255, 255, 255));
    BITMAP *black = Solid_Bitmap(1, 1, makecol(0, 0, 0));
    draw_trans_sprite(black, white, 0, 0);
    EXPECT_NEAR(getr(getpixel(black, 0, 0)), 100, depth == 16 ? 12 : 4);
    destroy_bitmap(white);
    destroy_bitmap(black);

    Release_Assets();
    for (BITMAP **global : All_Bitmap_Globals())
        EXPECT_EQ(*global, nullptr);
    EXPECT_EQ(font, library_font);
    Release_Assets();  // a second release finds nothing to free
}

INSTANTIATE_TEST_SUITE_P(Depths, Assets_At_Depth, ::testing::Values(32, 16));

TEST_F(Assets, GeneratedArtworkGivesTheTableSprites)
{
    for (int depth : {32, 16}) {
        set_color_depth(depth);
        ASSERT_TRUE(Load_Painted_Artwork());
        Expect_Table_Sprites(depth, false);
        Release_Assets();
    }
}

TEST_F(Assets, NarrowerOrShorterSheetsGiveClippedSprites)
{
    Write_Good_Files();
    Write_Sheet("Gui_radar_stuff.bmp", 150, 105);
    Write_Sheet("Star_Types.bmp", 600, 300);

    char why[ASSET_ERROR_SIZE] = "";
    ASSERT_TRUE(Load_Assets(why)) << why;
    EXPECT_EQ(Radar_VertLine->w, 150 - 108);
    EXPECT_EQ(Radar_VertLine->h, 104);
    EXPECT_EQ(Radar_Galaxy->w, 106);
    EXPECT_EQ(Sprite_RedGiant_Star->w, 199);
    EXPECT_EQ(Sprite_RedGiant_Star->h, 300 - 200);
    EXPECT_EQ(Sprite_Yellow_Star->h, 199);
}

TEST_F(Assets, FailureAfterTheFontPutsTheLibraryFontBack)
{
    Write_Good_Files();
    std::remove("Gui_radar_stuff.bmp");
    FONT *library_font = font;

    char why[ASSET_ERROR_SIZE] = "";
    EXPECT_FALSE(Load_Assets(why));
    // The folder it looked in, and how to start it where its files are.
    EXPECT_EQ(std::string(why), "cannot load Gui_radar_stuff.bmp: file is missing from " + dir_ +
                                    "\nThe game reads its data from the folder it starts in; the vasteron "
                                    "launcher starts it in the folder where its data is installed.");
    EXPECT_EQ(font, library_font);
    for (BITMAP **global : All_Bitmap_Globals())
        EXPECT_EQ(*global, nullptr);
}

class Each_File : public Assets, public ::testing::WithParamInterface<int> {};

// Missing, empty, cut short (inside the header and inside the pixels) and
// garbage: each of the eleven files, loaded with all the others good.
TEST_P(Each_File, MissingEmptyTruncatedOrGarbageIsNamed)
{
    Write_Good_Files();
    const bool is_font = GetParam() == 10;
    const std::string file = is_font ? INFO_FONT_FILE : SHEETS[GetParam()].file;
    const Bytes good = Read_Bytes(file);
    ASSERT_GT(good.size(), 200u);

    std::remove(file.c_str());
    Expect_Refused(file, "file is missing");

    ASSERT_TRUE(Write_Bytes(file, {}));
    Expect_Refused(file, "file is empty");

    ASSERT_TRUE(Write_Bytes(file, Bytes(good.begin(), good.begin() + 30)));
    Expect_Refused(file, "file is truncated");

    // Half the pixels; the font's 769-byte palette at its end does not count.
    const std::size_t pixels_end = is_font ? good.size() - 769 : good.size();
    ASSERT_TRUE(Write_Bytes(file, Bytes(good.begin(), good.begin() + pixels_end / 2)));
    Expect_Refused(file, "file is truncated");

    std::mt19937 random(GetParam());
    Bytes garbage(good.size());
    for (unsigned char &b : garbage)
        b = static_cast<unsigned char>(random());
    garbage[0] = 'G';
    ASSERT_TRUE(Write_Bytes(file, garbage));
    Expect_Refused(file, is_font ? "not a PCX file" : "not a BMP file");

    EXPECT_LT(Children_Peak_Megabytes(), 200);
}

INSTANTIATE_TEST_SUITE_P(Files, Each_File, ::testing::Range(0, 11));

}  // namespace
