// The system maps: every body as a small radar icon around the player,
// scaled down by the zoom divisor, the legend, and the player's arrow.
#include "instruments/system_map.h"

#include <allegro.h>

#include "artwork/assets.h"
#include "artwork/body_looks.h"
#include "drawing/rotated_sprite.h"
#include "drawing/screen_coords.h"
#include "drawing/unturned_sprite.h"
#include "instruments/cockpit_layout.h"
#include "world/flight_model.h"
#include "world/records.h"

namespace {

constexpr int MAP_RECORDS = 100;        // records 0-99 are looked at
constexpr int STAR_RANGE_PER_DIVISOR = 4500;

// Where a body in the player's own cell puts its icon's corner: icons are
// placed by their corner, not centred.
constexpr int MAP_CENTRE_LEFT = 395;
constexpr int MAP_CENTRE_TOP = 295;

// The arrow's centre (about 404, 304) is also the centre of a 19 x 19 icon
// at the map centre, so the arrow sits on whatever shares the player's cell.
constexpr int ARROW_LEFT = 397;
constexpr int ARROW_TOP = 297;

// Each coordinate is scaled and truncated by itself, so icons step by whole
// pixels and every coordinate strictly between -D and D lands in cell 0.
int Scale(float coordinate, int divisor)
{
    return Trunc(static_cast<double>(coordinate) / divisor);
}

}  // namespace

void Draw_Celestial_Objects_Zoom(int divisor)
{
    const Vessel_Record &player = Space_Vessel[PLAYER];
    const int px = Scale(player.x, divisor);
    const int py = Scale(player.y, divisor);
    const long long star_range = static_cast<long long>(STAR_RANGE_PER_DIVISOR) * divisor;

    for (int i = 0; i < MAP_RECORDS; i++) {
        const Celestial_Record &body = Celestial_Object[i];
        const int bx = Scale(body.x, divisor);
        const int by = Scale(body.y, divisor);
        // The range is measured from the navigation copy of the position.
        const int d = Trunc(Distance(player.nav_x, player.nav_y, body.x, body.y));
        const int left = Clip_Coord(static_cast<long long>(bx) - px + MAP_CENTRE_LEFT);
        const int top = Clip_Coord(static_cast<long long>(by) - py + MAP_CENTRE_TOP);

        // Stars within range; planets however far away, but only on the near map.
        const Body_Look *look = Find_Body_Look(body.type);
        if (look && (look->star ? d < star_range : divisor == NEAR_MAP_DIVISOR))
            Draw_Unturned_Sprite(Buffer, *look->icon, left, top);
    }

    // After the icons, so the legend hides any that lie under it.
    if (divisor == FAR_MAP_DIVISOR)
        Draw_Unturned_Sprite(Buffer, Zoom_Status_Pic_2, MAP_LEGEND_CORNER.x, MAP_LEGEND_CORNER.y);
    if (divisor == NEAR_MAP_DIVISOR)
        Draw_Unturned_Sprite(Buffer, Zoom_Status_Pic_1, MAP_LEGEND_CORNER.x, MAP_LEGEND_CORNER.y);
}

void Draw_Zoom_View(int divisor)
{
    Draw_Celestial_Objects_Zoom(divisor);

    Draw_Rotated_Sprite(Buffer, Zoom_Ship_Icon, ARROW_LEFT, ARROW_TOP,
                        Heading_Angle(Space_Vessel[PLAYER].heading));
}
