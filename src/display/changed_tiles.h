// The parts of the back buffer that changed, as tiles of 8 x 8 pixels, and
// the few boxes that cover them: what a frame draws again, and what the
// screen has yet to receive.
#pragma once

#include <cstdint>

// A box of pixels: from left, top up to but not including right, bottom.
struct Pixel_Box {
    int left, top, right, bottom;
};

constexpr int TILE_SIZE = 8;
// Enough tiles for the 815 x 615 back buffer; a bitmap larger than this is
// never kept in tiles.
constexpr int TILE_COLUMNS = 102;
constexpr int TILE_ROWS = 77;
constexpr int MOST_TILED_WIDTH = TILE_COLUMNS * TILE_SIZE;
constexpr int MOST_TILED_HEIGHT = TILE_ROWS * TILE_SIZE;

// A bit a tile, row by row, the first column in the lowest bit.
constexpr int TILE_WORD_BITS = 64;
constexpr int TILE_WORDS = (TILE_COLUMNS + TILE_WORD_BITS - 1) / TILE_WORD_BITS;
struct Tile_Map {
    uint64_t changed[TILE_ROWS][TILE_WORDS];
};

// Every tile unmarked.
void Clear_Tiles(Tile_Map &tiles);

// Whether the tile at `row`, `column` is marked.
bool Tile_Marked(const Tile_Map &tiles, int row, int column);

// Marks every tile that `box` touches; what lies outside the map is left out.
void Mark_Tiles(Tile_Map &tiles, const Pixel_Box &box);

// Marks every tile of `from` in `into` too.
void Add_Tiles(Tile_Map &into, const Tile_Map &from);

// Each tile row's runs of marked tiles, a box each, merged downward with the
// box of the same columns right above: the most boxes there can be is a box
// for every other tile of every row.
constexpr int MOST_BOXES = TILE_ROWS * ((TILE_COLUMNS + 1) / 2);
struct Box_List {
    int count;
    Pixel_Box boxes[MOST_BOXES];
};

// The boxes that cover the marked tiles, cut to the w x h at the top left,
// in order of their tops and, along one top, from left to right.
void Boxes_Of_Tiles(const Tile_Map &tiles, int w, int h, Box_List &list);

// Boxes merged into the box around them where that covers at most
// `most_waste` pixels more than they do, and boxes with the same top-left
// corner whatever it costs; then in order of their tops and, along one top,
// from left to right. Every pixel covered stays covered. A list longer than
// MOST_MERGED_BOXES, a frame changed nearly all over, is left as it is.
constexpr int MOST_MERGED_BOXES = 256;
void Merge_Near_Boxes(Box_List &list, int most_waste);

// A box drawn again and copied to the screen costs about as much as this
// many bytes of pixels more: a copy and a picture sent to the display of its
// own, and a walk through each call that touches it.
constexpr int NEAR_BOX_WASTE_BYTES = 2048;
