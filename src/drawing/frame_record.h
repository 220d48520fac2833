// The frame's record. A frame of the back buffer is black and then every
// call the views make into it, in order; so while a frame is recorded the
// drawing helpers note each call, with the box of pixels it may touch, and
// draw nothing. At the end the calls are matched in order with the last
// frame's: a tile of 8 x 8 pixels that only matched calls touch gets the same
// calls in the same order over the same black, so it already holds its
// pixels. Only the tiles some unmatched call touches are cleared and drawn
// again, and only they go to the screen.
#pragma once

#include <allegro.h>

#include "display/changed_tiles.h"

// One call into a bitmap, as a drawing helper notes it: `draw` draws it, from
// the fields its helper fills; every other field stays zero, so two calls
// compare field by field.
struct Drawn_Call {
    void (*draw)(BITMAP *bmp, const Drawn_Call &call);
    BITMAP *picture;     // the picture drawn, or the bitmap copied from
    const void *form;    // the picture's run-length copy, or the font
    const char *text;    // the characters printed; the record keeps its own copy
    int x, y;            // the corner, the point, or a fill's first corner
    int far_x, far_y;    // a fill's other corner
    int from_x, from_y;  // where a copy comes from in `picture`
    int w, h;            // a copy's size
    int colour;
    fixed angle;
    // `picture` is a bitmap the frame draws into before the copy: the
    // copy is the same only where its pixels are.
    bool copies_surface;
    Pixel_Box box;       // every pixel the call may touch, before clipping
};

// A box of w x h pixels at (x, y), kept inside the int range.
Pixel_Box Box_At(int x, int y, int w, int h);

// Starts the frame of `target`, the back buffer, as black: from here on the
// helpers' calls into it are noted, not drawn.
void Begin_Frame_Record(BITMAP *target);

// Ends the frame: its calls are matched with the last frame's, and the tiles
// where they differ are cleared and drawn again. `target` then holds just
// what clearing it and drawing every call would. The first frame, and one
// after anything was drawn into `target` outside a frame, is drawn whole.
void Draw_Recorded_Frame();

// The boxes of the w x h at the top left of the target drawn again since the
// screen last took them, and forgets them: the screen is to take them now.
void Take_Redrawn_Boxes(int w, int h, Box_List &boxes);

// For the drawing helpers: `call` is drawn into `bmp` at once, or noted if a
// frame of `bmp` is being recorded. A call whose box lies off `bmp` draws
// nothing and is not noted.
void Draw_Or_Note(BITMAP *bmp, const Drawn_Call &call);
