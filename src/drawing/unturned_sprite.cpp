// Drawing a picture unturned from its run-length copy, which the library's
// own run-length drawing reads.
#include "drawing/unturned_sprite.h"

#include "artwork/run_length_copies.h"

void Draw_Unturned_Sprite(BITMAP *bmp, BITMAP *sprite, int x, int y)
{
    if (const RLE_SPRITE *runs = Unturned_Copy_Of(sprite))
        draw_rle_sprite(bmp, runs, x, y);
    else
        draw_sprite(bmp, sprite, x, y);
}

void Draw_Unturned_Translucent(BITMAP *bmp, BITMAP *sprite, int x, int y)
{
    if (const RLE_SPRITE *runs = Unturned_Copy_Of(sprite))
        draw_trans_rle_sprite(bmp, runs, x, y);
    else
        draw_trans_sprite(bmp, sprite, x, y);
}
