// Copying only the changed rows leaves the target exactly as the full blit
// would: whichever rows differ, by however little, and nothing outside the
// copied part changes.
#include <gtest/gtest.h>

#include <allegro.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "display/screen_copy.h"
#include "headless.h"

namespace {

struct Change {
    const char *what;
    std::vector<int> rows;   // rows of the source changed since the last copy
    int column;              // the one pixel changed in each of them
};

constexpr int W = 40, H = 30;

const Change CHANGES[] = {
    {"nothing", {}, 0},
    {"the first row", {0}, 0},
    {"the last row, at its last pixel", {H - 1}, W - 1},
    {"a run in the middle", {10, 11, 12, 13}, 5},
    {"every other row", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29}, 17},
    {"two runs apart, the second to the bottom", {2, 3, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, 39},
};

class Screen_Copy : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { Start_Headless(GetParam()); }
    void TearDown() override { set_color_depth(32); }
};

TEST_P(Screen_Copy, LeaveTheTargetAsTheFullBlitDoes)
{
    // The source is a little larger than the part shown, as the back buffer is.
    BITMAP *source = create_bitmap(W + 5, H + 5);
    for (int y = 0; y < source->h; y++)
        for (int x = 0; x < source->w; x++)
            putpixel(source, x, y, makecol(x * 6, y * 8, 100));
    for (const Change &change : CHANGES) {
        BITMAP *ours = create_bitmap(W + 3, H + 2), *full = create_bitmap(W + 3, H + 2);
        // Both targets hold the last frame, and a border the copy must leave.
        clear_to_color(ours, makecol(1, 1, 1));
        blit(source, ours, 0, 0, 0, 0, W, H);
        BITMAP *next = create_bitmap(source->w, source->h);
        blit(source, next, 0, 0, 0, 0, source->w, source->h);
        for (int row : change.rows)
            putpixel(next, change.column, row, getpixel(next, change.column, row) ^ 1);
        blit(ours, full, 0, 0, 0, 0, ours->w, ours->h);

        Changed_Rows changed;
        Find_Changed_Rows(next, ours, W, H, changed);
        Copy_Changed_Rows(next, ours, W, changed);
        blit(next, full, 0, 0, 0, 0, W, H);
        EXPECT_EQ(Differing_Pixels(ours, full), 0) << change.what;
        destroy_bitmap(next);
        destroy_bitmap(ours);
        destroy_bitmap(full);
    }
    destroy_bitmap(source);
}

// Asked for more than either bitmap holds, it copies what lies on both.
TEST_P(Screen_Copy, KeepToWhatBothBitmapsHold)
{
    BITMAP *source = Solid_Bitmap(10, 8, makecol(200, 0, 0));
    BITMAP *target = Solid_Bitmap(6, 12, makecol(0, 0, 200));
    Changed_Rows changed;
    Find_Changed_Rows(source, target, 800, 600, changed);
    EXPECT_EQ(changed.runs, 1);
    Copy_Changed_Rows(source, target, 800, changed);
    EXPECT_EQ(Count_Colour(target, 0, 0, 5, 7, makecol(200, 0, 0)), 6 * 8);
    EXPECT_EQ(Count_Colour(target, 0, 8, 5, 11, makecol(0, 0, 200)), 6 * 4);
    destroy_bitmap(source);
    destroy_bitmap(target);
}

// Bitmaps taller than the window, every other row changed: the runs of the
// window's 600 rows fill the arrays exactly, and no row below is looked at.
TEST_P(Screen_Copy, KeepToTheWindowsRowsWhateverTheBitmapsHold)
{
    constexpr int TALL = 700;
    BITMAP *source = Solid_Bitmap(8, TALL, makecol(200, 0, 0));
    BITMAP *target = Solid_Bitmap(8, TALL, makecol(0, 0, 200));
    for (int y = 1; y < TALL; y += 2)
        blit(target, source, 0, y, 0, y, 8, 1);   // the same on every odd row

    // Written past the arrays, the runs would land in what follows them.
    struct Guarded {
        Changed_Rows changed;
        int after[64];
    };
    auto guarded = std::make_unique<Guarded>();
    std::fill(std::begin(guarded->after), std::end(guarded->after), 0x5a5a5a5a);
    Find_Changed_Rows(source, target, 8, TALL, guarded->changed);
    EXPECT_EQ(guarded->changed.runs, 300);
    EXPECT_EQ(std::count(std::begin(guarded->after), std::end(guarded->after), 0x5a5a5a5a), 64);

    Copy_Changed_Rows(source, target, 8, guarded->changed);
    EXPECT_EQ(Count_Colour(target, 0, 0, 7, 599, makecol(200, 0, 0)), 8 * 300);
    EXPECT_EQ(Count_Colour(target, 0, 600, 7, TALL - 1, makecol(0, 0, 200)), 8 * 100) << "rows below 600 copied";
    destroy_bitmap(source);
    destroy_bitmap(target);
}

INSTANTIATE_TEST_SUITE_P(WindowDepths, Screen_Copy, ::testing::Values(15, 16, 32),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "bit";
                         });

}  // namespace
