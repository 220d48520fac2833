// Drawing a picture turned about its middle, for every rotated picture of
// the game: the other vessels, the player's ship and the map arrow.
#pragma once

#include <allegro.h>

// Pictures whose corner lies this many pixels or more outside a bitmap of
// the game are off it whatever their turn, and are not drawn.
constexpr int ROTATED_CORNER_LIMIT = 16384;

// The library's rotate_sprite, pixel for pixel: `sprite` with its top-left
// corner at (x, y) of `bmp`, turned by `angle` (16.16, 256 to a turn) about
// its middle, the mask colour left out. Any corner is fine, negative too.
void Draw_Rotated_Sprite(BITMAP *bmp, BITMAP *sprite, int x, int y, fixed angle);
