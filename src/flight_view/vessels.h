// The other vessels of the flight view: every ship near the player but the
// player's own, which player_ship.h draws.
#pragma once

// Other vessels (slots 2 to 8) within 1500 units, each turned to its heading.
void Draw_Space_Vessels();
