// The run-length copies of every masked picture drawn unturned: each sprite,
// the wallpaper and the scanner's bracket, made once at load. They skip the
// see-through runs and keep the solid ones whole.
#pragma once

#include <allegro.h>

// Makes the run-length copy of every sprite and of the two sheets drawn
// whole, the wallpaper and the scanner's bracket, from what they hold now;
// copies made before are released first. A picture replaced since needs
// this again. False when memory runs out; what was made is released.
bool Make_Unturned_Copies();

// Releases the copies; each picture is then drawn by draw_sprite.
void Release_Unturned_Copies();

// How many times the copies have been made: the pictures may look different
// since, so a frame kept from before cannot stand for one drawn now.
int Unturned_Copies_Made();

// The copy made of `picture`, known by its address; null when it has none.
const RLE_SPRITE *Unturned_Copy_Of(BITMAP *picture);

// The run-length form of `picture` in the library's own layout, the one
// get_rle_sprite makes, drawn by draw_rle_sprite; null when memory runs out.
// A pixel is see-through exactly when draw_sprite leaves it out: at 32 bits
// that is the mask colour with no alpha, where get_rle_sprite would also
// leave out the mask colour with alpha. Freed with Free_Run_Length_Copy.
RLE_SPRITE *Run_Length_Copy(BITMAP *picture);
void Free_Run_Length_Copy(RLE_SPRITE *copy);
