// The radar window: translucent cross-hair lines over this frame's blips,
// then the window's top-left 106 x 106 copied opaquely onto the screen.
#include "instruments/radar.h"

#include <allegro.h>

#include "assets.h"
#include "screen_coords.h"

namespace {

constexpr int HORIZ_LINE_TOP = 52;     // rows 52-53 of the window
constexpr int VERT_LINE_LEFT = 51;     // the line down starts at column 51
constexpr int COPY_LEFT = 12;          // with no offset the copy fills
constexpr int COPY_TOP = 454;          // columns 12-117, rows 454-559
constexpr int COPY_SIZE = 106;         // the window's last 9 columns and rows never show

}  // namespace

void DrawRadar(int ox, int oy)
{
    // The blender (alpha 100) is set once when the artwork is loaded.
    draw_trans_sprite(RadarWindow, Radar_HorizLine, ox, Clip_Coord(oy + static_cast<long long>(HORIZ_LINE_TOP)));
    draw_trans_sprite(RadarWindow, Radar_VertLine, Clip_Coord(ox + static_cast<long long>(VERT_LINE_LEFT)), oy);
    // blit, not a sprite: the window's black is copied too.
    blit(RadarWindow, Buffer, 0, 0,
         Clip_Coord(ox + static_cast<long long>(COPY_LEFT)),
         Clip_Coord(oy + static_cast<long long>(COPY_TOP)), COPY_SIZE, COPY_SIZE);
}
