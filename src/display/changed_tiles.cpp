// The tiles that changed, a bit each, and the boxes that cover them.
#include "display/changed_tiles.h"

#include <algorithm>
#include <cstring>

namespace {

// The bits of columns first to last, both included, within word `word`.
uint64_t Columns_In_Word(int word, int first, int last)
{
    // Columns 60 to 70 give bits 60 to 63 of word 0 and bits 0 to 6 of word 1.
    const int low = std::max(first - word * TILE_WORD_BITS, 0);
    const int high = std::min(last - word * TILE_WORD_BITS, TILE_WORD_BITS - 1);
    // The range misses this word: columns 3 to 5 give low 0 and high -59 in word 1. Past this test
    // both shifts below stay within the word.
    if (low > high)
        return 0;
    // A shift by all 64 bits is undefined in C++, so a range that reaches bit 63 takes the full
    // mask instead.
    const uint64_t up_to_high = high == TILE_WORD_BITS - 1 ? ~uint64_t{0} : (uint64_t{1} << (high + 1)) - 1;
    return up_to_high & ~((uint64_t{1} << low) - 1);
}

// The first marked column of `row` from `column` on, or `columns` when none is.
int Next_Marked(const Tile_Map &tiles, int row, int column, int columns, bool marked)
{
    while (column < columns) {
        const int word = column / TILE_WORD_BITS;
        uint64_t bits = tiles.changed[row][word];
        // Inverted, the same search for a set bit finds the first unmarked column. Bits beyond the
        // last column then read as set, which is why the result is capped at `columns`.
        if (!marked)
            bits = ~bits;
        // Drops the columns before `column` in its word; the count of trailing zeros is undefined
        // for 0, hence the test that follows.
        bits &= ~uint64_t{0} << (column % TILE_WORD_BITS);
        if (bits)
            return std::min(word * TILE_WORD_BITS + __builtin_ctzll(bits), columns);
        column = (word + 1) * TILE_WORD_BITS;
    }
    return columns;
}

long long Area(const Pixel_Box &box)
{
    return static_cast<long long>(box.right - box.left) * (box.bottom - box.top);
}

Pixel_Box Around(const Pixel_Box &a, const Pixel_Box &b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Overlapping pixels count in both areas, so the waste can be negative. Two 8 x 8 boxes with an 8
// pixel gap between them in one row waste 192 - 128 = 64.
bool Worth_Merging(const Pixel_Box &a, const Pixel_Box &b, int most_waste)
{
    return (a.left == b.left && a.top == b.top) || Area(Around(a, b)) - Area(a) - Area(b) <= most_waste;
}

bool Earlier(const Pixel_Box &a, const Pixel_Box &b)
{
    return a.top < b.top || (a.top == b.top && a.left < b.left);
}

}  // namespace

void Clear_Tiles(Tile_Map &tiles)
{
    std::memset(tiles.changed, 0, sizeof tiles.changed);
}

// No bounds check: `row` and `column` must lie within the map.
bool Tile_Marked(const Tile_Map &tiles, int row, int column)
{
    return tiles.changed[row][column / TILE_WORD_BITS] >> (column % TILE_WORD_BITS) & 1;
}

void Mark_Tiles(Tile_Map &tiles, const Pixel_Box &box)
{
    const int left = std::max(box.left, 0), top = std::max(box.top, 0);
    const int right = std::min(box.right, MOST_TILED_WIDTH), bottom = std::min(box.bottom, MOST_TILED_HEIGHT);
    if (left >= right || top >= bottom)
        return;
    // The right edge is excluded, so a box from 5 to 16 ends in tile 15 / 8 = 1, and one to 17 in
    // tile 2.
    const int first = left / TILE_SIZE, last = (right - 1) / TILE_SIZE;
    uint64_t columns[TILE_WORDS];
    for (int word = 0; word < TILE_WORDS; word++)
        columns[word] = Columns_In_Word(word, first, last);
    for (int row = top / TILE_SIZE; row <= (bottom - 1) / TILE_SIZE; row++)
        for (int word = 0; word < TILE_WORDS; word++)
            tiles.changed[row][word] |= columns[word];
}

void Add_Tiles(Tile_Map &into, const Tile_Map &from)
{
    for (int row = 0; row < TILE_ROWS; row++)
        for (int word = 0; word < TILE_WORDS; word++)
            into.changed[row][word] |= from.changed[row][word];
}

void Boxes_Of_Tiles(const Tile_Map &tiles, int w, int h, Box_List &list)
{
    list.count = 0;
    // Rounded up so that a partly covered last tile counts: a width of 815 gives 102 columns. The
    // boxes are cut back to w and h below.
    const int columns = std::min((w + TILE_SIZE - 1) / TILE_SIZE, TILE_COLUMNS);
    const int rows = std::min((h + TILE_SIZE - 1) / TILE_SIZE, TILE_ROWS);
    // By the column a run starts at: the box that reaches down to the row
    // above from there, or -1; only such a box can grow by another row.
    int above[TILE_COLUMNS], here[TILE_COLUMNS];
    std::fill(above, above + TILE_COLUMNS, -1);
    bool row_above_marked = false;
    for (int row = 0; row < rows; row++) {
        bool marked = false;
        for (int word = 0; word < TILE_WORDS; word++)
            marked = marked || tiles.changed[row][word] != 0;
        // The first empty row after a marked one still goes through, to reset `above`; otherwise a
        // later run could grow a box across the gap.
        if (!marked && !row_above_marked)
            continue;
        std::fill(here, here + TILE_COLUMNS, -1);
        for (int first = Next_Marked(tiles, row, 0, columns, true); first < columns;) {
            const int end = Next_Marked(tiles, row, first, columns, false);
            const int right = std::min(end * TILE_SIZE, w);
            const int top = row * TILE_SIZE, bottom = std::min(top + TILE_SIZE, h);
            const int grown = above[first];
            // Same start column and same right edge: the run continues the box above, and only its
            // bottom moves. Boxes are thus appended, and stay, in order of top and then left.
            if (grown >= 0 && list.boxes[grown].right == right) {
                list.boxes[grown].bottom = bottom;
                here[first] = grown;
            } else {
                here[first] = list.count;
                list.boxes[list.count++] = {first * TILE_SIZE, top, right, bottom};
            }
            first = Next_Marked(tiles, row, end, columns, true);
        }
        // A box not continued in this row drops out here and can't grow again.
        std::copy(here, here + TILE_COLUMNS, above);
        row_above_marked = marked;
    }
}

void Merge_Near_Boxes(Box_List &list, int most_waste)
{
    if (list.count > MOST_MERGED_BOXES)
        return;
    // Each box into the first kept one worth it, until none is: a box grown
    // may come near another.
    for (bool merged = true; merged;) {
        merged = false;
        int kept = 0;
        // Compacts the list in place: `kept` never passes `i`, so no unread box is overwritten.
        // Each pass that merges shortens the list, so the passes end.
        for (int i = 0; i < list.count; i++) {
            int into = 0;
            while (into < kept && !Worth_Merging(list.boxes[into], list.boxes[i], most_waste))
                into++;
            if (into < kept) {
                list.boxes[into] = Around(list.boxes[into], list.boxes[i]);
                merged = true;
            } else {
                list.boxes[kept++] = list.boxes[i];
            }
        }
        list.count = kept;
    }
    // Merging grows boxes out of order. The last pass left no two with the same corner, so the
    // order has no ties.
    std::sort(list.boxes, list.boxes + list.count, Earlier);
}
