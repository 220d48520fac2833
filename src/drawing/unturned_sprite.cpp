// Drawing a picture unturned from its run-length copy, which the library's
// own run-length drawing reads.
#include "drawing/unturned_sprite.h"

#include "artwork/run_length_copies.h"
#include "drawing/frame_record.h"

namespace {

// Whether the clipping of `bmp` starts below the picture's first row that
// lies on `bmp`: a frame drawn again in a box further down. The run-length
// copy would be walked through from its first row to get there, row by row
// and run by run, the picture itself is read only where the box lies.
bool Clipped_Below_Its_Top(BITMAP *bmp, const Drawn_Call &call)
{
    return bmp->clip && bmp->ct > call.y && bmp->ct > 0;
}

// From the copy, or from the picture where the copy would cost more: the
// same pixels, for the copy was made from the picture as it is, and a
// picture made anew has the frame after drawn whole.
void Draw_Picture(BITMAP *bmp, const Drawn_Call &call)
{
    if (call.form && !Clipped_Below_Its_Top(bmp, call))
        draw_rle_sprite(bmp, static_cast<const RLE_SPRITE *>(call.form), call.x, call.y);
    else
        draw_sprite(bmp, call.picture, call.x, call.y);
}

void Draw_Translucent_Picture(BITMAP *bmp, const Drawn_Call &call)
{
    if (call.form)
        draw_trans_rle_sprite(bmp, static_cast<const RLE_SPRITE *>(call.form), call.x, call.y);
    else
        draw_trans_sprite(bmp, call.picture, call.x, call.y);
}

// The picture covers its own rectangle and nothing more.
Drawn_Call Picture_Call(void (*draw)(BITMAP *, const Drawn_Call &), BITMAP *sprite, int x, int y)
{
    Drawn_Call call{};
    call.draw = draw;
    call.picture = sprite;
    call.form = Unturned_Copy_Of(sprite);
    call.x = x;
    call.y = y;
    call.box = Box_At(x, y, sprite->w, sprite->h);
    return call;
}

}  // namespace

void Draw_Unturned_Sprite(BITMAP *bmp, BITMAP *sprite, int x, int y)
{
    Draw_Or_Note(bmp, Picture_Call(Draw_Picture, sprite, x, y));
}

void Draw_Unturned_Translucent(BITMAP *bmp, BITMAP *sprite, int x, int y)
{
    Draw_Or_Note(bmp, Picture_Call(Draw_Translucent_Picture, sprite, x, y));
}
