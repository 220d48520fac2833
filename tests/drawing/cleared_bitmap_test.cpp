// Clearing a surface leaves every byte as the library's clear_to_color does:
// inside the clipping rectangle and, untouched, outside it, at every depth.
#include <gtest/gtest.h>

#include <allegro.h>

#include <cstring>
#include <string>

#include "drawing/cleared_bitmap.h"
#include "headless.h"

namespace {

// A pattern with no zero byte, so a row left uncleared shows.
void Fill_Busy(BITMAP *b)
{
    for (int y = 0; y < b->h; y++)
        for (int x = 0; x < b->w; x++)
            putpixel(b, x, y, makecol_depth(bitmap_color_depth(b), 40 + x * 5 % 200, 40 + y * 3 % 200, 41 + (x ^ y) % 200));
}

bool Same_Bytes(BITMAP *a, BITMAP *b)
{
    const int row_bytes = a->w * ((bitmap_color_depth(a) + 7) / 8);
    for (int y = 0; y < a->h; y++)
        if (std::memcmp(a->line[y], b->line[y], row_bytes) != 0)
            return false;
    return true;
}

enum class Clip { Whole, Inside, Off, Sub_Bitmap, Empty, Reversed };

struct Clear_Case {
    int depth;
    Clip clip;
    bool black;   // else a colour with no zero byte
};

class Cleared_Bitmap : public Headless, public ::testing::WithParamInterface<Clear_Case> {
};

// The bitmap to clear, set up the same way in each of two parents.
BITMAP *Target(BITMAP *parent, Clip clip)
{
    switch (clip) {
    case Clip::Whole:
        return parent;
    case Clip::Inside:
        set_clip_rect(parent, 7, 3, 41, 29);
        return parent;
    case Clip::Off:
        // The library clears the rectangle even while clipping is off.
        set_clip_rect(parent, 2, 5, 30, 33);
        set_clip_state(parent, FALSE);
        return parent;
    case Clip::Sub_Bitmap:
        return create_sub_bitmap(parent, 9, 4, 23, 17);
    case Clip::Empty:
        set_clip_rect(parent, 20, 10, 19, 30);
        return parent;
    case Clip::Reversed:
        // The right edge left of the left one: nothing to clear.
        set_clip_rect(parent, 30, 10, 10, 30);
        return parent;
    }
    return parent;
}

TEST_P(Cleared_Bitmap, LeavesWhatClearToColorLeaves)
{
    const Clear_Case c = GetParam();
    BITMAP *ours = create_bitmap_ex(c.depth, 53, 37), *library = create_bitmap_ex(c.depth, 53, 37);
    Fill_Busy(ours);
    Fill_Busy(library);
    BITMAP *ours_target = Target(ours, c.clip), *library_target = Target(library, c.clip);
    if (c.clip == Clip::Reversed) {
        ASSERT_LT(ours_target->cr, ours_target->cl) << "the clip's edges were put in order";
    }
    const int colour = c.black ? makecol_depth(c.depth, 0, 0, 0) : makecol_depth(c.depth, 200, 100, 50);

    Clear_Bitmap(ours_target, colour);
    clear_to_color(library_target, colour);

    EXPECT_TRUE(Same_Bytes(ours, library));
    if (ours_target != ours) {
        destroy_bitmap(ours_target);
        destroy_bitmap(library_target);
    }
    destroy_bitmap(ours);
    destroy_bitmap(library);
}

std::string Case_Name(const ::testing::TestParamInfo<Clear_Case> &info)
{
    constexpr const char *CLIPS[] = {"whole",      "inside_clip", "clip_off",
                                     "sub_bitmap", "empty_clip",  "reversed_clip"};
    return std::to_string(info.param.depth) + "bit_" + CLIPS[static_cast<int>(info.param.clip)] +
           (info.param.black ? "_black" : "_coloured");
}

INSTANTIATE_TEST_SUITE_P(
    Depths, Cleared_Bitmap,
    ::testing::Values(Clear_Case{32, Clip::Whole, true}, Clear_Case{24, Clip::Whole, true},
                      Clear_Case{16, Clip::Whole, true}, Clear_Case{15, Clip::Whole, true},
                      Clear_Case{8, Clip::Whole, true}, Clear_Case{32, Clip::Inside, true},
                      Clear_Case{24, Clip::Inside, true}, Clear_Case{16, Clip::Off, true},
                      Clear_Case{32, Clip::Off, true}, Clear_Case{32, Clip::Sub_Bitmap, true},
                      Clear_Case{16, Clip::Sub_Bitmap, true}, Clear_Case{32, Clip::Empty, true},
                      Clear_Case{32, Clip::Reversed, true}, Clear_Case{32, Clip::Inside, false},
                      Clear_Case{16, Clip::Whole, false}),
    Case_Name);

}  // namespace
