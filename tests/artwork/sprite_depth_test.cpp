// The painted artwork arrives in the window's colour depth: every sheet and
// sprite, and the font's glyphs, so no drawing call of a frame converts a
// colour. A sprite drawn into the back buffer lands as a straight copy.
#include <gtest/gtest.h>

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <limits.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "artwork/assets.h"
#include "headless.h"

namespace {

struct Named_Bitmap {
    const char *name;
    BITMAP *bitmap;
};

// Every sheet (the wallpaper and the scanner's bracket are drawn whole) and
// every sprite cut from them.
std::vector<Named_Bitmap> Drawn()
{
    std::vector<Named_Bitmap> drawn;
    for (int id = 0; id < SHEET_COUNT; id++)
        drawn.push_back({SHEET_FILES[id], *SHEET_BITMAPS[id]});
    for (const Sprite_Rect &rect : SPRITE_ATLAS)
        drawn.push_back({rect.name, *SPRITE_BITMAPS[rect.id]});
    return drawn;
}

TEST_P(Painted_At_Depth, EverySheetSpriteAndGlyphIsInTheWindowDepth)
{
    const int depth = GetParam();
    ASSERT_EQ(bitmap_color_depth(Buffer), depth);
    ASSERT_EQ(bitmap_color_depth(RadarWindow), depth);
    for (const Named_Bitmap &b : Drawn()) {
        ASSERT_NE(b.bitmap, nullptr) << b.name;
        EXPECT_EQ(bitmap_color_depth(b.bitmap), depth) << b.name;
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
    for (const Named_Bitmap &b : Drawn()) {
        BITMAP *sprite = b.bitmap;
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
