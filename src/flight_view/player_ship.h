// The player's own ship at its fixed point of the screen, turned to the
// player's heading, with the green shield over it.
#pragma once

#include <allegro.h>

// Where the player's ship has its top-left corner on the screen: the world
// scrolls past it, and the shield is drawn here whatever offset_x/y hold.
constexpr int PLAYER_SHIP_LEFT = 375;
constexpr int PLAYER_SHIP_TOP = 250;

// The ship's corner as the ship is drawn: those two from the start, and
// never changed by the game.
extern float offset_x;
extern float offset_y;

// The player's ship: `sprite` drawn into Buffer with its top-left at (x, y),
// turned by the player's heading.
void Draw_PlayerShip(BITMAP *sprite, int x, int y);

// The ship at (offset_x, offset_y), then the shield over it, never turned.
void Draw_Player_Ship_And_Shield();
