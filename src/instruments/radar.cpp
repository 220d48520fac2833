// The radar window: translucent cross-hair lines over this frame's blips,
// then the window's top-left 106 x 106 copied opaquely onto the screen.
#include "instruments/radar.h"

#include <allegro.h>

#include "artwork/assets.h"
#include "drawing/opaque_copy.h"
#include "drawing/screen_coords.h"
#include "drawing/unturned_sprite.h"
#include "instruments/cockpit_layout.h"

void DrawRadar(int ox, int oy)
{
    // The blender (alpha 100) is set once when the artwork is loaded.
    Draw_Unturned_Translucent(RadarWindow, Radar_HorizLine, ox,
                              Clip_Coord(oy + static_cast<long long>(RADAR_LINE_ACROSS_TOP)));
    Draw_Unturned_Translucent(RadarWindow, Radar_VertLine,
                              Clip_Coord(ox + static_cast<long long>(RADAR_LINE_DOWN_LEFT)), oy);
    // Opaque, not a sprite: the window's black is copied too. Its last 9
    // columns and rows never show.
    Copy_Opaque(Buffer, RadarWindow, 0, 0, Clip_Coord(ox + static_cast<long long>(RADAR_COPY_CORNER.x)),
                Clip_Coord(oy + static_cast<long long>(RADAR_COPY_CORNER.y)), RADAR_COPY_SIZE, RADAR_COPY_SIZE);
}
