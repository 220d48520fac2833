// The ships of the flight view: the other vessels near the player, and the
// player's own ship at its fixed point of the screen.
#pragma once

#include <allegro.h>

// Other vessels (slots 2 to 8) within 1500 units, each turned to its heading.
void Draw_Space_Vessels();

// The player's ship: `sprite` drawn into Buffer with its top-left at (x, y),
// turned by the player's heading.
void Draw_PlayerShip(BITMAP *sprite, int x, int y);
