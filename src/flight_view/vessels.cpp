// The other vessels of the flight view near the player, each turned to its
// heading.
#include "flight_view/vessels.h"

#include "artwork/assets.h"
#include "drawing/rotated_sprite.h"
#include "drawing/screen_coords.h"
#include "world/flight_model.h"
#include "world/records.h"

namespace {

constexpr int FIRST_OTHER_VESSEL = 2;   // 0 is unused, 1 is the player
constexpr int LAST_OTHER_VESSEL = 8;
constexpr float VESSEL_RANGE = 1500.0f;
// Not the 400, 275 of the bodies: with the seed's half sizes a ship at the
// player's position lands two pixels right of the player's own.
constexpr int VESSEL_SCREEN_X = 390;
constexpr int VESSEL_SCREEN_Y = 263;

}  // namespace

void Draw_Space_Vessels()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];

    for (int i = FIRST_OTHER_VESSEL; i <= LAST_OTHER_VESSEL; i++) {
        const Vessel_Record &vessel = Space_Vessel[i];
        if (vessel.active == 0)
            continue;

        const int vx = Trunc(vessel.x);
        const int vy = Trunc(vessel.y);
        const int px = Trunc(player.x);
        const int py = Trunc(player.y);

        // Between whole positions: a vessel 1500.5 from a player at 0.9 is
        // exactly 1500 away, and out of range.
        const float range = static_cast<float>(Trunc(Distance(px, py, vx, vy)));
        if (!(range < VESSEL_RANGE))
            continue;

        const int sx = Clip_Coord(static_cast<long long>(vx) - px - vessel.half_w + VESSEL_SCREEN_X);
        const int sy = Clip_Coord(static_cast<long long>(vy) - py - vessel.half_h + VESSEL_SCREEN_Y);
        Draw_Rotated_Sprite(Buffer, Sprite_SpaceShip_PLAYER, sx, sy, Heading_Angle(vessel.heading));
    }
}
