// Drawing a picture turned about its middle. The library's inline
// rotate_sprite puts the corner into 16.16 fixed point as x << 16, which is
// undefined for a negative corner, and a vessel left of or above the screen
// has one. This hands the library's own rotation the same numbers, made by
// multiplying instead.
#include "drawing/rotated_sprite.h"

#include <cmath>

#include "artwork/asset_checks.h"
#include "drawing/frame_record.h"

namespace {

// The middle in 16.16 stays inside an int for any picture the game loads.
static_assert((ROTATED_CORNER_LIMIT + PICTURE_SIZE_LIMIT) * 65536LL < 1LL << 31,
              "a picture's middle must fit 16.16 fixed point");

constexpr fixed Fixed(int pixels)
{
    return pixels * 0x10000;
}

void Draw_Turned_Picture(BITMAP *bmp, const Drawn_Call &call)
{
    BITMAP *sprite = call.picture;
    // As rotate_sprite: the middle of the picture, half its size as the pivot, scale 1, not flipped.
    bmp->vtable->pivot_scaled_sprite_flip(bmp, sprite, Fixed(call.x) + Fixed(sprite->w) / 2,
                                          Fixed(call.y) + Fixed(sprite->h) / 2, sprite->w << 15, sprite->h << 15,
                                          call.angle, 0x10000, FALSE);
}

// Turned any way about its middle, the picture stays within the circle
// through its corners; a pixel more each side for the rounding of its edges.
Pixel_Box Turned_Box(BITMAP *sprite, int x, int y)
{
    const int reach = static_cast<int>(std::ceil(std::hypot(sprite->w, sprite->h) / 2)) + 1;
    const int middle_x = x + sprite->w / 2, middle_y = y + sprite->h / 2;
    return Box_At(middle_x - reach, middle_y - reach, 2 * reach + 1, 2 * reach + 1);
}

}  // namespace

void Draw_Rotated_Sprite(BITMAP *bmp, BITMAP *sprite, int x, int y, fixed angle)
{
    if (x <= -ROTATED_CORNER_LIMIT || x >= ROTATED_CORNER_LIMIT || y <= -ROTATED_CORNER_LIMIT ||
        y >= ROTATED_CORNER_LIMIT)
        return;
    Drawn_Call call{};
    call.draw = Draw_Turned_Picture;
    call.picture = sprite;
    call.x = x;
    call.y = y;
    call.angle = angle;
    call.box = Turned_Box(sprite, x, y);
    Draw_Or_Note(bmp, call);
}
