// Drawing a picture turned about its middle. The library's inline
// rotate_sprite puts the corner into 16.16 fixed point as x << 16, which is
// undefined for a negative corner, and a vessel left of or above the screen
// has one. This hands the library's own rotation the same numbers, made by
// multiplying instead.
#include "drawing/rotated_sprite.h"

#include "artwork/asset_checks.h"

namespace {

// The middle in 16.16 stays inside an int for any picture the game loads.
static_assert((ROTATED_CORNER_LIMIT + PICTURE_SIZE_LIMIT) * 65536LL < 1LL << 31,
              "a picture's middle must fit 16.16 fixed point");

constexpr fixed Fixed(int pixels)
{
    return pixels * 0x10000;
}

}  // namespace

void Draw_Rotated_Sprite(BITMAP *bmp, BITMAP *sprite, int x, int y, fixed angle)
{
    if (x <= -ROTATED_CORNER_LIMIT || x >= ROTATED_CORNER_LIMIT || y <= -ROTATED_CORNER_LIMIT ||
        y >= ROTATED_CORNER_LIMIT)
        return;
    // As rotate_sprite: the middle of the picture, half its size as the pivot, scale 1, not flipped.
    bmp->vtable->pivot_scaled_sprite_flip(bmp, sprite, Fixed(x) + Fixed(sprite->w) / 2, Fixed(y) + Fixed(sprite->h) / 2,
                                          sprite->w << 15, sprite->h << 15, angle, 0x10000, FALSE);
}
