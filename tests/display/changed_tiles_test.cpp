// The changed tiles and the boxes that cover them: every marked tile lies in
// exactly one box and no unmarked one in any, the boxes come in order of
// their tops and then from left to right, and however the tiles are marked
// the boxes fit the list; and copying the boxes leaves the target as a full
// copy would where only they changed.
#include <gtest/gtest.h>

#include <allegro.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "display/changed_tiles.h"
#include "display/screen_copy.h"
#include "headless.h"

namespace {

// The back buffer's size and the window's, as the game has them.
constexpr int BUFFER_W = 815, BUFFER_H = 615;
constexpr int WINDOW_W = 800, WINDOW_H = 600;

struct Marking {
    const char *what;
    std::function<void(Tile_Map &)> mark;
};

const Marking MARKINGS[] = {
    {"nothing", [](Tile_Map &) {}},
    {"one pixel", [](Tile_Map &t) { Mark_Tiles(t, {17, 9, 18, 10}); }},
    {"the digits of the frame count", [](Tile_Map &t) { Mark_Tiles(t, {114, 10, 130, 20}); }},
    {"a box across tile edges", [](Tile_Map &t) { Mark_Tiles(t, {300, 175, 500, 375}); }},
    {"two boxes side by side on the same rows", [](Tile_Map &t) {
         Mark_Tiles(t, {0, 0, 16, 16});
         Mark_Tiles(t, {40, 0, 48, 24});
     }},
    {"an L: a run that widens", [](Tile_Map &t) {
         Mark_Tiles(t, {8, 8, 16, 40});
         Mark_Tiles(t, {8, 40, 64, 48});
     }},
    {"the last column and row, past the window", [](Tile_Map &t) { Mark_Tiles(t, {808, 608, 815, 615}); }},
    {"everything", [](Tile_Map &t) { Mark_Tiles(t, {0, 0, BUFFER_W, BUFFER_H}); }},
    {"boxes partly or wholly off the map", [](Tile_Map &t) {
         Mark_Tiles(t, {-50, -50, 3, 3});
         Mark_Tiles(t, {810, 100, 5000, 101});
         Mark_Tiles(t, {-100, 700, -50, 800});
         Mark_Tiles(t, {20, 20, 20, 40});   // empty
     }},
    {"every other tile, the most boxes there can be", [](Tile_Map &t) {
         for (int row = 0; row < TILE_ROWS; row++)
             for (int column = row % 2; column < TILE_COLUMNS; column += 2)
                 Mark_Tiles(t, {column * TILE_SIZE, row * TILE_SIZE, column * TILE_SIZE + 1, row * TILE_SIZE + 1});
     }},
};

// The tiles a marking gives, worked out pixel by pixel from what it marked.
void Check_Boxes(const char *what, const Tile_Map &tiles, int w, int h)
{
    SCOPED_TRACE(std::string(what) + ", cut to " + std::to_string(w) + " x " + std::to_string(h));
    // Written past the list, the boxes would land in what follows it.
    struct Guarded {
        Box_List list;
        int after[64];
    };
    auto guarded = std::make_unique<Guarded>();
    std::fill(std::begin(guarded->after), std::end(guarded->after), 0x5a5a5a5a);
    Boxes_Of_Tiles(tiles, w, h, guarded->list);
    const Box_List &list = guarded->list;
    ASSERT_LE(list.count, MOST_BOXES);
    EXPECT_EQ(std::count(std::begin(guarded->after), std::end(guarded->after), 0x5a5a5a5a), 64);

    std::vector<int> covered(static_cast<std::size_t>(w) * h, 0);
    for (int i = 0; i < list.count; i++) {
        const Pixel_Box &b = list.boxes[i];
        ASSERT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= w && b.bottom <= h && b.left < b.right && b.top < b.bottom)
            << "box " << i << ": " << b.left << ", " << b.top << " to " << b.right << ", " << b.bottom;
        if (i > 0) {
            const Pixel_Box &a = list.boxes[i - 1];
            EXPECT_TRUE(a.top < b.top || (a.top == b.top && a.left < b.left)) << "box " << i << " out of order";
        }
        for (int y = b.top; y < b.bottom; y++)
            for (int x = b.left; x < b.right; x++)
                covered[static_cast<std::size_t>(y) * w + x]++;
    }
    int wrong = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const int should = Tile_Marked(tiles, y / TILE_SIZE, x / TILE_SIZE) ? 1 : 0;
            if (covered[static_cast<std::size_t>(y) * w + x] != should && wrong++ == 0)
                ADD_FAILURE() << "pixel " << x << ", " << y << " is in " << covered[static_cast<std::size_t>(y) * w + x]
                              << " boxes, its tile " << (should ? "marked" : "not marked");
        }
    EXPECT_EQ(wrong, 0);
}

TEST(Changed_Tiles, TheBoxesCoverTheMarkedTilesAlone)
{
    for (const Marking &m : MARKINGS) {
        auto tiles = std::make_unique<Tile_Map>();
        Clear_Tiles(*tiles);
        m.mark(*tiles);
        Check_Boxes(m.what, *tiles, BUFFER_W, BUFFER_H);
        Check_Boxes(m.what, *tiles, WINDOW_W, WINDOW_H);
    }
}

// Marked tiles are the pixels' tiles: 8 x 8, from the top-left corner.
TEST(Changed_Tiles, APixelMarksItsOwnTile)
{
    struct Case {
        Pixel_Box box;
        int first_row, last_row, first_column, last_column;   // -1: none
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, 0, 0, 0, 0},
        {{7, 7, 8, 8}, 0, 0, 0, 0},
        {{8, 7, 9, 9}, 0, 1, 1, 1},
        {{114, 10, 130, 20}, 1, 2, 14, 16},
        {{814, 614, 815, 615}, 76, 76, 101, 101},
        {{-3, -3, 0, 0}, -1, -1, -1, -1},
        {{5, 5, 5, 9}, -1, -1, -1, -1},
    };
    for (const Case &c : cases) {
        auto tiles = std::make_unique<Tile_Map>();
        Clear_Tiles(*tiles);
        Mark_Tiles(*tiles, c.box);
        for (int row = 0; row < TILE_ROWS; row++)
            for (int column = 0; column < TILE_COLUMNS; column++) {
                const bool inside = row >= c.first_row && row <= c.last_row && column >= c.first_column &&
                                    column <= c.last_column;
                EXPECT_EQ(Tile_Marked(*tiles, row, column), inside)
                    << "box " << c.box.left << ", " << c.box.top << " to " << c.box.right << ", " << c.box.bottom
                    << ": tile " << row << ", " << column;
            }
    }
}

TEST(Changed_Tiles, AddedTilesAreMarkedInBoth)
{
    auto a = std::make_unique<Tile_Map>(), b = std::make_unique<Tile_Map>();
    Clear_Tiles(*a);
    Clear_Tiles(*b);
    Mark_Tiles(*a, {0, 0, 8, 8});
    Mark_Tiles(*b, {800, 600, 808, 608});
    Add_Tiles(*a, *b);
    EXPECT_TRUE(Tile_Marked(*a, 0, 0));
    EXPECT_TRUE(Tile_Marked(*a, 75, 100));
    EXPECT_FALSE(Tile_Marked(*b, 0, 0));
}

// Merged, the boxes still cover every marked tile, come in order of their
// tops and then lefts with no two at one corner, and cover little beside: no
// more than the waste allowed for each box that was merged away. Boxes far
// apart stay apart.
TEST(Changed_Tiles, MergedBoxesCoverTheMarkedTilesAndLittleBeside)
{
    constexpr int WASTE = 512;
    for (const Marking &m : MARKINGS) {
        SCOPED_TRACE(m.what);
        auto tiles = std::make_unique<Tile_Map>();
        Clear_Tiles(*tiles);
        m.mark(*tiles);
        auto list = std::make_unique<Box_List>();
        Boxes_Of_Tiles(*tiles, WINDOW_W, WINDOW_H, *list);
        const int before = list->count;
        Merge_Near_Boxes(*list, WASTE);
        EXPECT_LE(list->count, before);
        if (before > MOST_MERGED_BOXES) {
            EXPECT_EQ(list->count, before) << "a list this long is left as it is";
            continue;
        }
        long long covered = 0, marked = 0;
        for (int y = 0; y < WINDOW_H; y++)
            for (int x = 0; x < WINDOW_W; x++) {
                int in = 0;
                for (int i = 0; i < list->count; i++)
                    in += x >= list->boxes[i].left && x < list->boxes[i].right && y >= list->boxes[i].top &&
                          y < list->boxes[i].bottom;
                covered += in > 0;
                const bool is_marked = Tile_Marked(*tiles, y / TILE_SIZE, x / TILE_SIZE);
                marked += is_marked;
                if (is_marked && in == 0)
                    ADD_FAILURE() << "marked pixel " << x << ", " << y << " left out";
            }
        EXPECT_LE(covered, marked + static_cast<long long>(before - list->count) * WASTE);
        for (int i = 1; i < list->count; i++) {
            const Pixel_Box &a = list->boxes[i - 1], &b = list->boxes[i];
            EXPECT_TRUE(a.top < b.top || (a.top == b.top && a.left < b.left)) << "box " << i << " out of order";
        }
    }

    // Two tiles a row apart merge; two across the screen do not.
    auto tiles = std::make_unique<Tile_Map>();
    Clear_Tiles(*tiles);
    Mark_Tiles(*tiles, {100, 100, 101, 101});
    Mark_Tiles(*tiles, {100, 116, 101, 117});
    Mark_Tiles(*tiles, {700, 500, 701, 501});
    auto list = std::make_unique<Box_List>();
    Boxes_Of_Tiles(*tiles, WINDOW_W, WINDOW_H, *list);
    Merge_Near_Boxes(*list, WASTE);
    ASSERT_EQ(list->count, 2);
    EXPECT_EQ(list->boxes[0].top, 96);
    EXPECT_EQ(list->boxes[0].bottom, 120);
    EXPECT_EQ(list->boxes[1].left, 696);
}

class Screen_Copy : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { Start_Headless(GetParam()); }
    void TearDown() override { set_color_depth(32); }
};

// Where only the boxes changed, copying them leaves the target as a full
// copy of the window's part would, and nothing outside that part is touched.
TEST_P(Screen_Copy, CopyingTheChangedBoxesIsAFullCopy)
{
    BITMAP *source = create_bitmap(BUFFER_W, BUFFER_H);
    for (int y = 0; y < source->h; y++)
        for (int x = 0; x < source->w; x++)
            putpixel(source, x, y, makecol(x & 255, y & 255, (x ^ y) & 255));
    for (const Marking &m : MARKINGS) {
        SCOPED_TRACE(m.what);
        auto tiles = std::make_unique<Tile_Map>();
        Clear_Tiles(*tiles);
        m.mark(*tiles);
        // The screen holds the source as it was, and a border the copy must
        // leave; the source then changes in every pixel of the marked tiles.
        BITMAP *ours = create_bitmap(WINDOW_W + 4, WINDOW_H + 4), *full = create_bitmap(WINDOW_W + 4, WINDOW_H + 4);
        clear_to_color(ours, makecol(1, 2, 3));
        blit(source, ours, 0, 0, 0, 0, WINDOW_W, WINDOW_H);
        blit(ours, full, 0, 0, 0, 0, ours->w, ours->h);
        BITMAP *next = create_bitmap(BUFFER_W, BUFFER_H);
        blit(source, next, 0, 0, 0, 0, BUFFER_W, BUFFER_H);
        for (int y = 0; y < BUFFER_H; y++)
            for (int x = 0; x < BUFFER_W; x++)
                if (Tile_Marked(*tiles, y / TILE_SIZE, x / TILE_SIZE))
                    putpixel(next, x, y, getpixel(next, x, y) ^ 1);

        auto boxes = std::make_unique<Box_List>();
        Boxes_Of_Tiles(*tiles, WINDOW_W, WINDOW_H, *boxes);
        EXPECT_EQ(Copy_Boxes(next, ours, *boxes), boxes->count);
        blit(next, full, 0, 0, 0, 0, WINDOW_W, WINDOW_H);
        EXPECT_EQ(Differing_Pixels(ours, full), 0);
        destroy_bitmap(next);
        destroy_bitmap(ours);
        destroy_bitmap(full);
    }
    destroy_bitmap(source);
}

INSTANTIATE_TEST_SUITE_P(WindowDepths, Screen_Copy, ::testing::Values(15, 16, 32),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "bit";
                         });

}  // namespace
