// The stars, the black hole and the planets of the flight view, scrolled
// around the player's ship, and their blips on the radar over the galaxy strip.
#include "flight_view/celestial_bodies.h"

#include <allegro.h>

#include "artwork/assets.h"
#include "artwork/body_looks.h"
#include "drawing/screen_coords.h"
#include "drawing/unturned_sprite.h"
#include "world/flight_model.h"
#include "world/records.h"

namespace {

constexpr int LAST_BODY = 99;            // later records are never shown
constexpr int BODY_RANGE = 6249;         // truncated distance; 6250 and beyond is out
constexpr int PLAYER_SCREEN_X = 400;     // the middle of the player's ship
constexpr int PLAYER_SCREEN_Y = 275;
constexpr double RADAR_SCALE = 0.0125;   // one radar pixel per 80 world units
constexpr double RADAR_CENTRE = 45.0;    // where the player sits on the radar
constexpr int GALAXY_STRIP_Y = 40;

// The blip's top-left corner on one radar axis. The offset is taken between
// whole positions, like the picture's, and the half sizes play no part.
int Radar_Coord(long long offset)
{
    return Trunc(static_cast<double>(offset) * RADAR_SCALE + RADAR_CENTRE);
}

}  // namespace

void Draw_Celestial_Objects()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];

    // First, so every blip lies on top of the strip.
    Draw_Unturned_Sprite(RadarWindow, Radar_Galaxy, 0, GALAXY_STRIP_Y);

    for (int i = 0; i <= LAST_BODY; i++) {
        const Celestial_Record &body = Celestial_Object[i];
        // Range from the navigation copy of the position, not from x and y.
        if (Trunc(Distance(player.nav_x, player.nav_y, body.x, body.y)) > BODY_RANGE)
            continue;
        if (body.type == NO_BODY)
            continue;

        // Toward zero: bodies stand still while the player crosses -1..1.
        const long long bx = Trunc(body.x);
        const long long by = Trunc(body.y);
        const long long px = Trunc(player.x);
        const long long py = Trunc(player.y);

        const int sx = Clip_Coord(bx - body.half_w - px + PLAYER_SCREEN_X);
        const int sy = Clip_Coord(by - body.half_h - py + PLAYER_SCREEN_Y);
        const int rx = Radar_Coord(bx - px);
        const int ry = Radar_Coord(by - py);

        const Body_Look *look = Find_Body_Look(body.type);
        if (!look)
            continue;
        Draw_Unturned_Sprite(Buffer, *look->picture, sx, sy);
        Draw_Unturned_Sprite(RadarWindow, *look->icon, rx, ry);
    }
}
