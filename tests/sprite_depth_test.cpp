// The painted artwork arrives in the window's colour depth: every sheet and
// sprite, and the font's glyphs, so no drawing call of a frame converts a
// colour. A sprite drawn into the back buffer lands as a straight copy.
#include <gtest/gtest.h>

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <limits.h>
#include <unistd.h>

#include <string>

#include "assets.h"
#include "headless.h"

namespace {

struct Named_Bitmap {
    const char *name;
    BITMAP **bitmap;
};

// Every sheet (four of them are drawn whole) and every sprite cut from them.
const Named_Bitmap DRAWN[] = {
    {"GUI_Overlay", &GUI_Overlay},
    {"SpaceShips", &SpaceShips},
    {"Stars", &Stars},
    {"WallPaper", &WallPaper},
    {"Planets_Gasoids", &Planets_Gasoids},
    {"Planets_Rocky", &Planets_Rocky},
    {"Info_Bracket", &Info_Bracket},
    {"GAME_LOGO_1", &GAME_LOGO_1},
    {"GAME_LOGO_2", &GAME_LOGO_2},
    {"RadarStuff", &RadarStuff},
    {"GUI_OVERLAY_BMP", &GUI_OVERLAY_BMP},
    {"GUI_MAIN_BMP", &GUI_MAIN_BMP},
    {"Zoom_Status_Pic_1", &Zoom_Status_Pic_1},
    {"Zoom_Status_Pic_2", &Zoom_Status_Pic_2},
    {"Radar_HorizLine", &Radar_HorizLine},
    {"Radar_VertLine", &Radar_VertLine},
    {"Radar_YellowSun", &Radar_YellowSun},
    {"Radar_RedGiant", &Radar_RedGiant},
    {"Radar_BlackHole", &Radar_BlackHole},
    {"Radar_Gasoid_1", &Radar_Gasoid_1},
    {"Radar_Gasoid_2", &Radar_Gasoid_2},
    {"Radar_Rocky_1", &Radar_Rocky_1},
    {"Radar_Rocky_2", &Radar_Rocky_2},
    {"Radar_Blue_Star", &Radar_Blue_Star},
    {"Radar_Galaxy", &Radar_Galaxy},
    {"Radar_Ship", &Radar_Ship},
    {"Radar_Friendy_Ship", &Radar_Friendy_Ship},
    {"Zoom_Ship_Icon", &Zoom_Ship_Icon},
    {"Sprite_Yellow_Star", &Sprite_Yellow_Star},
    {"Sprite_RedGiant_Star", &Sprite_RedGiant_Star},
    {"Sprite_Black_Hole", &Sprite_Black_Hole},
    {"Sprite_Blue_Star", &Sprite_Blue_Star},
    {"Sprite_Planet_Gasoid_1", &Sprite_Planet_Gasoid_1},
    {"Sprite_Planet_Gasoid_2", &Sprite_Planet_Gasoid_2},
    {"Sprite_Planet_Rocky_1", &Sprite_Planet_Rocky_1},
    {"Sprite_Planet_Rocky_2", &Sprite_Planet_Rocky_2},
    {"Sprite_SpaceShip_PLAYER", &Sprite_SpaceShip_PLAYER},
    {"SpaceShip_Shield_GRN", &SpaceShip_Shield_GRN},
    {"SpaceShip_Shield_YLW", &SpaceShip_Shield_YLW},
    {"SpaceShip_Shield_RED", &SpaceShip_Shield_RED},
};

class Painted_At_Depth : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!Have_Painted_Artwork())
            GTEST_SKIP() << "no painted artwork in " << VASTERON_DATA_DIR;
        Start_Headless(GetParam());
        ASSERT_TRUE(Load_Painted_Artwork());
    }
    void TearDown() override
    {
        Release_Assets();
        set_color_depth(32);
    }
};

TEST_P(Painted_At_Depth, EverySheetSpriteAndGlyphIsInTheWindowDepth)
{
    const int depth = GetParam();
    ASSERT_EQ(bitmap_color_depth(Buffer), depth);
    ASSERT_EQ(bitmap_color_depth(RadarWindow), depth);
    for (const Named_Bitmap &b : DRAWN) {
        ASSERT_NE(*b.bitmap, nullptr) << b.name;
        EXPECT_EQ(bitmap_color_depth(*b.bitmap), depth) << b.name;
    }

    // A mono font's glyphs are bit masks, inked in whatever depth the target
    // has; a colour font's glyphs are bitmaps that must match the window.
    ASSERT_TRUE(is_mono_font(font) || is_color_font(font));
    if (is_color_font(font)) {
        int glyphs = 0;
        for (auto *range = static_cast<FONT_COLOR_DATA *>(font->data); range; range = range->next)
            for (int c = range->begin; c < range->end; c++, glyphs++)
                EXPECT_EQ(bitmap_color_depth(range->bitmaps[c - range->begin]), depth) << "glyph " << c;
        EXPECT_GE(glyphs, '~' - ' ' + 1);
    }
}

// Drawn into a bitmap like the back buffer, each sprite leaves exactly its
// own pixel values, and the background where it has the mask colour.
TEST_P(Painted_At_Depth, SpritesDrawIntoTheBufferAsStraightCopies)
{
    const int depth = GetParam();
    const int background = makecol(1, 2, 3) == bitmap_mask_color(Buffer) ? makecol(9, 9, 9) : makecol(1, 2, 3);
    for (const Named_Bitmap &b : DRAWN) {
        BITMAP *sprite = *b.bitmap;
        ASSERT_NE(sprite, nullptr) << b.name;
        BITMAP *target = create_bitmap_ex(depth, sprite->w, sprite->h);
        clear_to_color(target, background);
        draw_sprite(target, sprite, 0, 0);
        int wrong = 0, inked = 0;
        for (int y = 0; y < sprite->h; y++)
            for (int x = 0; x < sprite->w; x++) {
                const int pixel = getpixel(sprite, x, y);
                const bool masked = pixel == bitmap_mask_color(sprite);
                inked += !masked;
                wrong += getpixel(target, x, y) != (masked ? background : pixel);
            }
        destroy_bitmap(target);
        EXPECT_EQ(wrong, 0) << b.name << " changed colours on the way";
        EXPECT_GT(inked, 0) << b.name << " has no visible pixel";
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, Painted_At_Depth, ::testing::Values(16, 32));

}  // namespace
