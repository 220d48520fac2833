// Rotated pictures at any corner: a picture whose corner lies left of or
// above the bitmap is drawn exactly as the library draws it at a positive
// corner, shifted; far out it draws nothing, and nothing overflows.
#include <gtest/gtest.h>

#include <climits>

#include "drawing/rotated_sprite.h"
#include "headless.h"

namespace {

// Room around the reference drawing, so its corner is always positive.
constexpr int MARGIN = 100;

// 49 x 49 like the ship: every pixel its own colour, with holes of the mask
// colour, so any difference in where the library samples shows.
BITMAP *Patterned_Sprite()
{
    BITMAP *sprite = create_bitmap(49, 49);
    for (int y = 0; y < sprite->h; y++)
        for (int x = 0; x < sprite->w; x++)
            putpixel(sprite, x, y, (x + 2 * y) % 7 == 0 ? bitmap_mask_color(sprite) : makecol(x * 5, y * 5, 255 - x * y % 200));
    return sprite;
}

class Rotated_Sprite : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { Start_Headless(GetParam()); }
};

TEST_P(Rotated_Sprite, AnyCornerDrawsAsTheLibraryDoesAtAPositiveOne)
{
    struct Corner {
        const char *where;
        int x, y;
    } corners[] = {
        {"inside", 30, 20},      {"left of it", -20, 30},   {"above it", 40, -30},
        {"both", -20, -30},      {"just touching", -48, -48}, {"right and below", 100, 70},
        {"far left", -400, 10},  {"far above", 10, -300},
    };
    BITMAP *sprite = Patterned_Sprite();
    BITMAP *target = create_bitmap(120, 90);
    BITMAP *reference = create_bitmap(120 + 2 * MARGIN, 90 + 2 * MARGIN);
    for (const Corner &c : corners) {
        for (int angle : {0, 1, 13, 37, 64, 100, 128, 170, 192, 255}) {
            clear_to_color(target, makecol(0, 0, 0));
            clear_to_color(reference, makecol(0, 0, 0));
            Draw_Rotated_Sprite(target, sprite, c.x, c.y, itofix(angle));
            if (c.x + MARGIN >= 0 && c.y + MARGIN >= 0)
                rotate_sprite(reference, sprite, c.x + MARGIN, c.y + MARGIN, itofix(angle));
            EXPECT_EQ(Differing_Pixels(target, reference, MARGIN, MARGIN), 0) << c.where << ", angle " << angle;
        }
    }
    // The part that reaches into the bitmap shows: unturned, columns 0-28 and
    // rows 0-18, all but the mask-coloured holes.
    clear_to_color(target, makecol(0, 0, 0));
    Draw_Rotated_Sprite(target, sprite, -20, -30, 0);
    const int lit = Lit_Pixels(target);
    EXPECT_EQ(lit, 29 * 19 - Count_Colour(target, 0, 0, 28, 18, makecol(0, 0, 0)));
    EXPECT_GT(lit, 29 * 19 * 5 / 6);
    destroy_bitmap(reference);
    destroy_bitmap(target);
    destroy_bitmap(sprite);
}

// So far out that no turn brings it near: nothing is drawn, and the corner's
// fixed-point arithmetic never leaves the int range.
TEST_P(Rotated_Sprite, FarCornersDrawNothing)
{
    BITMAP *sprite = Patterned_Sprite();
    BITMAP *target = create_bitmap(815, 615);
    const int far[] = {INT_MIN, -(1 << 24), -ROTATED_CORNER_LIMIT, -ROTATED_CORNER_LIMIT + 1, -5000,
                       5000, ROTATED_CORNER_LIMIT - 1, ROTATED_CORNER_LIMIT, 1 << 24, INT_MAX};
    clear_to_color(target, makecol(0, 0, 0));
    for (int x : far)
        for (int angle : {0, 64, 200}) {
            Draw_Rotated_Sprite(target, sprite, x, 100, itofix(angle));
            Draw_Rotated_Sprite(target, sprite, 100, x, itofix(angle));
            Draw_Rotated_Sprite(target, sprite, x, x, itofix(angle));
        }
    EXPECT_EQ(Lit_Pixels(target), 0);
    destroy_bitmap(target);
    destroy_bitmap(sprite);
}

INSTANTIATE_TEST_SUITE_P(Depths, Rotated_Sprite, ::testing::Values(15, 16, 24, 32));

}  // namespace
