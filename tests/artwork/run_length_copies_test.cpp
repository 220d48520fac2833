// The run-length copies of the unturned pictures: in the library's own
// layout, byte for byte what get_rle_sprite makes of the painted artwork, and
// drawn by the library to exactly draw_sprite's and draw_trans_sprite's
// pixels wherever the picture lands, cut by the target's edges or not.
#include <gtest/gtest.h>

#include <allegro.h>

#include <cstring>
#include <string>
#include <vector>

#include "artwork/asset_loading.h"
#include "artwork/assets.h"
#include "artwork/run_length_copies.h"
#include "headless.h"

namespace {

constexpr int DEPTHS[] = {8, 15, 16, 24, 32};

// The copy and the library's own for the same picture hold the same bytes.
::testing::AssertionResult Same_As_Library(BITMAP *picture)
{
    RLE_SPRITE *ours = Run_Length_Copy(picture);
    RLE_SPRITE *library = get_rle_sprite(picture);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    if (!ours || !library)
        result = ::testing::AssertionFailure() << "no copy made";
    else if (ours->w != library->w || ours->h != library->h || ours->color_depth != library->color_depth)
        result = ::testing::AssertionFailure() << "size or depth differs";
    else if (ours->size != library->size)
        result = ::testing::AssertionFailure() << ours->size << " bytes against the library's " << library->size;
    else if (std::memcmp(ours->dat, library->dat, static_cast<std::size_t>(ours->size)) != 0)
        result = ::testing::AssertionFailure() << "the runs differ";
    Free_Run_Length_Copy(ours);
    destroy_rle_sprite(library);
    return result;
}

TEST(Run_Length_Copy, PaintedPicturesAreTheLibrarysOwnRunsAtEveryWindowDepth)
{
    for (int depth : {15, 16, 24, 32}) {
        Start_Headless(depth);
        ASSERT_TRUE(Load_Painted_Artwork());
        for (const Sprite_Rect &rect : SPRITE_ATLAS)
            EXPECT_TRUE(Same_As_Library(*SPRITE_BITMAPS[rect.id])) << rect.name << " at " << depth << " bits";
        EXPECT_TRUE(Same_As_Library(WallPaper)) << "the wallpaper at " << depth << " bits";
        EXPECT_TRUE(Same_As_Library(Info_Bracket)) << "the bracket at " << depth << " bits";
        Release_Assets();
    }
    set_color_depth(32);
}

// A picture from rows of marks: '#' a solid pixel of a colour of its own
// place, '.' the mask colour. Shorter rows are padded with the mask.
BITMAP *Picture_Of(const std::vector<std::string> &rows)
{
    std::size_t w = 1;
    for (const std::string &row : rows)
        w = std::max(w, row.size());
    BITMAP *picture = create_bitmap(static_cast<int>(w), static_cast<int>(rows.size()));
    clear_to_color(picture, bitmap_mask_color(picture));
    for (std::size_t y = 0; y < rows.size(); y++)
        for (std::size_t x = 0; x < rows[y].size(); x++)
            if (rows[y][x] == '#') {
                // Never the mask colour, never 0 (a palette picture's mask).
                const int colour = bitmap_color_depth(picture) == 8 ? 1 + (x * 7 + y * 3) % 200
                                                                    : makecol(40 + x % 200, 30 + y % 200, 90 + (x + y) % 150);
                putpixel(picture, static_cast<int>(x), static_cast<int>(y), colour);
            }
    return picture;
}

struct Run_Case {
    const char *what;
    std::vector<std::string> rows;
};

// The longest runs the layout holds are 127 solid and 128 see-through pixels.
const Run_Case RUN_CASES[] = {
    {"one solid pixel", {"#"}},
    {"one see-through pixel", {"."}},
    {"a solid run longer than one run", {std::string(300, '#')}},
    {"a see-through run longer than one run", {std::string(300, '.') + "#"}},
    {"runs of exactly 127 and 128", {std::string(127, '#') + std::string(128, '.') + std::string(128, '#')}},
    {"every other pixel", {"#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#"}},
    {"a row ending see-through, one ending solid, one empty", {"##..", "..##", "....", "####"}},
};

TEST(Run_Length_Copy, RunsOfEveryLengthAreTheLibrarysAtEveryDepth)
{
    for (int depth : DEPTHS) {
        Start_Headless(depth);
        for (const Run_Case &c : RUN_CASES) {
            BITMAP *picture = Picture_Of(c.rows);
            EXPECT_TRUE(Same_As_Library(picture)) << c.what << " at " << depth << " bits";
            destroy_bitmap(picture);
        }
    }
    set_color_depth(32);
}

// draw_sprite's pixels from the copy, at places that cut the picture at each
// edge of the target or put it off the target altogether, and inside a
// target's clipping rectangle.
TEST(Run_Length_Copy, DrawsDrawSpritesPixelsWhereverItLands)
{
    const std::vector<std::string> rows = {
        "....####....##", "..##....##..##", "#....##.....#.", "##############", ".............#",
    };
    struct Place {
        int x, y;
    };
    const Place PLACES[] = {{3, 2}, {-5, 1}, {1, -3}, {16, 4}, {5, 17}, {-20, 0}, {0, 30}, {-4, -2}};
    for (int depth : DEPTHS) {
        Start_Headless(depth);
        BITMAP *picture = Picture_Of(rows);
        RLE_SPRITE *copy = Run_Length_Copy(picture);
        ASSERT_NE(copy, nullptr);
        BITMAP *plain = create_bitmap(20, 20), *ours = create_bitmap(20, 20);
        for (bool clipped : {false, true})
            for (const Place &p : PLACES) {
                for (BITMAP *target : {plain, ours}) {
                    clear_to_color(target, depth == 8 ? 250 : makecol(7, 8, 9));
                    set_clip_rect(target, clipped ? 4 : 0, clipped ? 3 : 0, clipped ? 14 : 19, clipped ? 12 : 19);
                }
                draw_sprite(plain, picture, p.x, p.y);
                draw_rle_sprite(ours, copy, p.x, p.y);
                EXPECT_EQ(Differing_Pixels(ours, plain), 0)
                    << "at (" << p.x << ", " << p.y << ")" << (clipped ? " clipped" : "") << ", " << depth << " bits";
            }
        Free_Run_Length_Copy(copy);
        destroy_bitmap(picture);
        destroy_bitmap(plain);
        destroy_bitmap(ours);
    }
    set_color_depth(32);
}

// At 32 bits draw_sprite leaves out only the mask colour with no alpha; the
// copy does the same, where get_rle_sprite would also drop the mask colour
// with some alpha in it.
TEST(Run_Length_Copy, KeepsTheMaskColourWithAlphaAsDrawSpriteDoes)
{
    Start_Headless(32);
    BITMAP *picture = create_bitmap(3, 1);
    clear_to_color(picture, bitmap_mask_color(picture));
    putpixel(picture, 1, 0, makeacol32(255, 0, 255, 0x80));
    RLE_SPRITE *copy = Run_Length_Copy(picture);
    BITMAP *plain = Solid_Bitmap(3, 1, makecol(1, 2, 3)), *ours = Solid_Bitmap(3, 1, makecol(1, 2, 3));
    draw_sprite(plain, picture, 0, 0);
    draw_rle_sprite(ours, copy, 0, 0);
    EXPECT_EQ(getpixel(plain, 1, 0), makeacol32(255, 0, 255, 0x80));
    EXPECT_EQ(Differing_Pixels(ours, plain), 0);
    Free_Run_Length_Copy(copy);
    destroy_bitmap(picture);
    destroy_bitmap(plain);
    destroy_bitmap(ours);
}

}  // namespace
