// The player's ship at its fixed point, turned to the heading, and the
// shield drawn over it unturned.
#include "flight_view/player_ship.h"

#include "artwork/assets.h"
#include "drawing/rotated_sprite.h"
#include "drawing/screen_coords.h"
#include "drawing/unturned_sprite.h"
#include "world/numbers.h"
#include "world/records.h"

float offset_x = PLAYER_SHIP_LEFT;
float offset_y = PLAYER_SHIP_TOP;

void Draw_PlayerShip(BITMAP *sprite, int x, int y)
{
    Draw_Rotated_Sprite(Buffer, sprite, x, y, Heading_Angle(Space_Vessel[PLAYER].heading));
}

void Draw_Player_Ship_And_Shield()
{
    Draw_PlayerShip(Sprite_SpaceShip_PLAYER, Trunc(offset_x), Trunc(offset_y));
    Draw_Unturned_Sprite(Buffer, SpaceShip_Shield_GRN, PLAYER_SHIP_LEFT, PLAYER_SHIP_TOP);
}
