// A part of one surface copied into another, through the frame's record,
// which also tells from the surface's pixels whether the copy changed.
#include "drawing/opaque_copy.h"

#include "drawing/frame_record.h"

namespace {

void Draw_Copy(BITMAP *bmp, const Drawn_Call &call)
{
    blit(call.picture, bmp, call.from_x, call.from_y, call.x, call.y, call.w, call.h);
}

}  // namespace

void Copy_Opaque(BITMAP *bmp, BITMAP *source, int from_x, int from_y, int x, int y, int w, int h)
{
    Drawn_Call call{};
    call.draw = Draw_Copy;
    call.picture = source;
    call.from_x = from_x;
    call.from_y = from_y;
    call.x = x;
    call.y = y;
    call.w = w;
    call.h = h;
    call.copies_surface = true;
    call.box = Box_At(x, y, w, h);
    Draw_Or_Note(bmp, call);
}
