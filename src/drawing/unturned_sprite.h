// Drawing a picture unturned, for every masked picture of the game that is
// not turned: from the run-length copy made of it at load.
#pragma once

#include <allegro.h>

// The library's draw_sprite, pixel for pixel: `sprite` with its top-left
// corner at (x, y) of `bmp`, the mask colour left out. Drawn from the
// sprite's run-length copy; a bitmap that has none, or a part of the frame
// drawn again below the sprite's first row, is drawn by draw_sprite.
void Draw_Unturned_Sprite(BITMAP *bmp, BITMAP *sprite, int x, int y);

// The library's draw_trans_sprite, pixel for pixel, with the blender set
// then; drawn from the run-length copy like Draw_Unturned_Sprite.
void Draw_Unturned_Translucent(BITMAP *bmp, BITMAP *sprite, int x, int y);
