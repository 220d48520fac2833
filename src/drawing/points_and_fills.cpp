// Points and filled boxes, through the frame's record.
#include "drawing/points_and_fills.h"

#include <algorithm>

#include "drawing/frame_record.h"

namespace {

void Draw_Pixel(BITMAP *bmp, const Drawn_Call &call)
{
    putpixel(bmp, call.x, call.y, call.colour);
}

void Draw_Fill(BITMAP *bmp, const Drawn_Call &call)
{
    rectfill(bmp, call.x, call.y, call.far_x, call.far_y, call.colour);
}

}  // namespace

void Draw_Point(BITMAP *bmp, int x, int y, int colour)
{
    // Most of the star field lies off the screen at any time: a point off
    // the bitmap draws nothing, and is known to at once.
    if (bmp->clip && (x < bmp->cl || x >= bmp->cr || y < bmp->ct || y >= bmp->cb))
        return;
    Drawn_Call call{};
    call.draw = Draw_Pixel;
    call.x = x;
    call.y = y;
    call.colour = colour;
    call.box = Box_At(x, y, 1, 1);
    Draw_Or_Note(bmp, call);
}

void Fill_Box(BITMAP *bmp, int x1, int y1, int x2, int y2, int colour)
{
    Drawn_Call call{};
    call.draw = Draw_Fill;
    call.x = x1;
    call.y = y1;
    call.far_x = x2;
    call.far_y = y2;
    call.colour = colour;
    // The library takes the corners in either order.
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    call.box = Box_At(left, top, std::max(x1, x2) - left + 1, std::max(y1, y2) - top + 1);
    Draw_Or_Note(bmp, call);
}
