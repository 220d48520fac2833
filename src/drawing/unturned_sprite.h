// Drawing a picture unturned, for every masked picture of the game that is
// not turned: each is kept as a run-length copy made once at load, which skips
// the see-through runs and copies the solid ones whole.
#pragma once

#include <allegro.h>

// The library's draw_sprite, pixel for pixel: `sprite` with its top-left
// corner at (x, y) of `bmp`, the mask colour left out. Drawn from the
// sprite's run-length copy; a bitmap that has none is drawn by draw_sprite.
void Draw_Unturned_Sprite(BITMAP *bmp, BITMAP *sprite, int x, int y);

// The library's draw_trans_sprite, pixel for pixel, with the blender set
// then; drawn from the run-length copy like Draw_Unturned_Sprite.
void Draw_Unturned_Translucent(BITMAP *bmp, BITMAP *sprite, int x, int y);

// Makes the run-length copy of every sprite and of the two sheets drawn
// whole, the wallpaper and the scanner's bracket, from what they hold now;
// copies made before are released first. A picture replaced since needs
// this again. False when memory runs out; what was made is released.
bool Make_Unturned_Copies();

// Releases the copies; each picture is then drawn by draw_sprite.
void Release_Unturned_Copies();

// The run-length form of `picture` in the library's own layout, the one
// get_rle_sprite makes, drawn by draw_rle_sprite; null when memory runs out.
// A pixel is see-through exactly when draw_sprite leaves it out: at 32 bits
// that is the mask colour with no alpha, where get_rle_sprite would also
// leave out the mask colour with alpha. Freed with Free_Run_Length_Copy.
RLE_SPRITE *Run_Length_Copy(BITMAP *picture);
void Free_Run_Length_Copy(RLE_SPRITE *copy);
