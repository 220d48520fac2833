// The plain frame, written out from the game's description: the drawing
// calls of each step just as they are described, so that a fault of the
// faster path shows as a pixel that differs from this.
#include "plain_frame.h"

#include <allegro.h>

#include <climits>

#include "artwork/assets.h"
#include "drawing/rotated_sprite.h"
#include "drawing/screen_coords.h"
#include "flight_view/player_ship.h"
#include "flight_view/star_field.h"
#include "flight_view/vessels.h"
#include "instruments/position_readout.h"
#include "instruments/radar.h"
#include "instruments/velocity_gauge.h"
#include "program/controls.h"
#include "program/debug_text.h"
#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/records.h"

namespace {

// Each body type's picture and icon, and whether the maps chart it as a star
// (in range, on both maps) or a planet (near map only); transcribed from the
// game's description on purpose, not read from the game's table.
struct Plain_Look {
    // Pictures are held by the address of their global, since the bitmaps are loaded after this
    // table is initialised and may be replaced between tests.
    int type;
    BITMAP **picture;
    BITMAP **icon;
    bool star;
};

const Plain_Look PLAIN_LOOKS[] = {
    {100, &Sprite_Yellow_Star, &Radar_YellowSun, true},
    {300, &Sprite_RedGiant_Star, &Radar_RedGiant, true},
    {400, &Sprite_Blue_Star, &Radar_Blue_Star, true},
    {800, &Sprite_Black_Hole, &Radar_BlackHole, true},
    {9000, &Sprite_Planet_Gasoid_1, &Radar_Gasoid_1, false},
    {10000, &Sprite_Planet_Gasoid_2, &Radar_Gasoid_2, false},
    {11000, &Sprite_Planet_Rocky_1, &Radar_Rocky_1, false},
    {12000, &Sprite_Planet_Rocky_2, &Radar_Rocky_2, false},
};

// Null for a type not in the table, 0 for an empty slot included; the callers take that as nothing
// to draw.
const Plain_Look *Look_Of(int type)
{
    for (const Plain_Look &look : PLAIN_LOOKS)
        if (look.type == type)
            return &look;
    return nullptr;
}

// The scanner's label lines: field, rows below the bracket, colour.
struct Plain_Line {
    // A pointer to member, so one loop can read each of the five fields from whichever record it
    // is given.
    const char *Celestial_Record::*text;
    int row, r, g, b;
};

const Plain_Line PLAIN_LINES[] = {
    {&Celestial_Record::name_line, 6, 255, 45, 0},
    {&Celestial_Record::desc_line, 20, 225, 120, 10},
    {&Celestial_Record::class_line, 34, 225, 120, 10},
    {&Celestial_Record::age_line, 48, 225, 120, 10},
    {&Celestial_Record::info_line, 62, 225, 120, 10},
};

void Plain_Celestial_Objects()
{
    const Vessel_Record &p = Space_Vessel[PLAYER];
    // Before the loop, so that the icons land on top of it.
    draw_sprite(RadarWindow, Radar_Galaxy, 0, 40);
    for (int i = 0; i <= 99; i++) {
        const Celestial_Record &b = Celestial_Object[i];
        // Range is measured from nav_x and nav_y, while the drawing below is relative to x and y.
        // A whole distance of 6249 is still drawn, 6250 is not.
        if (Trunc(Distance(p.nav_x, p.nav_y, b.x, b.y)) > 6249 || b.type == 0)
            continue;
        // Widened to 64 bits so the differences below cannot overflow before Clip_Coord narrows
        // them.
        const long long bx = Trunc(b.x), by = Trunc(b.y), px = Trunc(p.x), py = Trunc(p.y);
        const Plain_Look *look = Look_Of(b.type);
        if (!look)
            continue;
        // The ship's position maps to (400, 275). A body 100 to its right with half_w 50 has its
        // left edge at 100 - 50 + 400 = 450.
        draw_sprite(Buffer, *look->picture, Clip_Coord(bx - b.half_w - px + 400), Clip_Coord(by - b.half_h - py + 275));
        // One radar pixel stands for 80 units, so a body 800 to the right lands at 10 + 45 = 55.
        // The 45 is added before truncating: -100 gives 43.75 and so 43, where truncating first
        // would give 44.
        draw_sprite(RadarWindow, *look->icon, Trunc(static_cast<double>(bx - px) * 0.0125 + 45.0),
                    Trunc(static_cast<double>(by - py) * 0.0125 + 45.0));
    }
}

void Plain_Scanner(int px, int py)
{
    // Slots 0 and 99 get no bracket, though the other two loops draw them.
    for (int i = 1; i <= 98; i++) {
        const Celestial_Record &b = Celestial_Object[i];
        if (b.type == 0)
            continue;
        // Summed in floating point, so distant positions cannot overflow an int. There is no range
        // test here: a far body's bracket simply falls outside Buffer.
        const int left = Clip_Coord(Trunc(-static_cast<double>(px) + b.x + 395));
        const int top = Clip_Coord(Trunc(-static_cast<double>(py) + b.y + 215));
        draw_sprite(Buffer, Info_Bracket, left, top);
        // Without a name the bracket stands alone, even if other lines are set; with one, each
        // line is still checked for null.
        if (!b.name_line)
            continue;
        for (const Plain_Line &line : PLAIN_LINES)
            if (b.*line.text)
                textout_ex(Buffer, font, b.*line.text, Clip_Coord(left + 63LL), Clip_Coord(top + static_cast<long long>(line.row)),
                           makecol(line.r, line.g, line.b), -1);
    }
}

// d is the number of world units to a pixel, 100 for the near map and 5000 for the far one.
void Plain_Zoom_View(int d)
{
    const Vessel_Record &p = Space_Vessel[PLAYER];
    const int px = Trunc(static_cast<double>(p.x) / d), py = Trunc(static_cast<double>(p.y) / d);
    for (int i = 0; i <= 99; i++) {
        const Celestial_Record &b = Celestial_Object[i];
        // Both positions are divided and truncated before subtracting, and the order shows: at d =
        // 100 a ship at 199 and a body at 201 give 2 - 1 + 395 = 396, while dividing their
        // difference would give 395.
        const int left = Clip_Coord(static_cast<long long>(Trunc(static_cast<double>(b.x) / d)) - px + 395);
        const int top = Clip_Coord(static_cast<long long>(Trunc(static_cast<double>(b.y) / d)) - py + 295);
        const int range = Trunc(Distance(p.nav_x, p.nav_y, b.x, b.y));
        const Plain_Look *look = Look_Of(b.type);
        // The limit grows with the scale: below 450,000 units at 100, below 22,500,000 at 5000.
        if (look && look->star && range < 4500LL * d)
            draw_sprite(Buffer, *look->icon, left, top);
        // Planets have no range test; those too far away are clipped by draw_sprite.
        if (look && !look->star && d == 100)
            draw_sprite(Buffer, *look->icon, left, top);
    }
    if (d == 5000)
        draw_sprite(Buffer, Zoom_Status_Pic_2, 631, 20);
    if (d == 100)
        draw_sprite(Buffer, Zoom_Status_Pic_1, 631, 20);
    // At a fixed place, because everything else was drawn relative to the player, and last, so no
    // icon covers it.
    Draw_Rotated_Sprite(Buffer, Zoom_Ship_Icon, 397, 297, Heading_Angle(p.heading));
}

}  // namespace

void Plain_Frame_Pass()
{
    // A reference, so what is read after MoveShip is the state it left, while the star background
    // above it gets the velocity from before the move.
    const Vessel_Record &p = Space_Vessel[PLAYER];

    clear_to_color(Buffer, makecol(0, 0, 0));
    clear_to_color(RadarWindow, makecol(0, 0, 0));
    Read_Controls();
    draw_sprite(Buffer, WallPaper, -10, 200);
    Shifting_Star_Background(Trunc(p.velocity));
    MoveShip();
    Aim_Ship_2();

    // Written back to the global, so an unset zoom stays 1 for later frames too.
    if (Space_Zoom == 0)
        Space_Zoom = 1;
    // The order of calls is the stacking order: bodies, brackets, vessels, ship and shield, then
    // the panels, with the readouts on top of them.
    if (Space_Zoom == 1) {
        Plain_Celestial_Objects();
        if (SCANNER_STATE == 1)
            Plain_Scanner(Trunc(p.x), Trunc(p.y));
        Draw_Space_Vessels();
        Draw_PlayerShip(Sprite_SpaceShip_PLAYER, Trunc(offset_x), Trunc(offset_y));
        draw_sprite(Buffer, SpaceShip_Shield_GRN, 375, 250);
        draw_sprite(Buffer, GUI_MAIN_BMP, 153, 453);   // Draw_GUI(1111)
        draw_sprite(Buffer, GUI_OVERLAY_BMP, 5, 432);
        Draw_Position_Readout(21, 439, 76);
        DrawRadar(0, 0);
        Draw_Velocity_GUI_Scale(p.velocity);
    }
    if (Space_Zoom == 2) {
        Plain_Zoom_View(100);
        Draw_Position_Readout(647, 41, 715);
    }
    if (Space_Zoom == 3) {
        Plain_Zoom_View(5000);
        Draw_Position_Readout(647, 41, 715);
        DrawRadar(651, -396);
    }

    Draw_Debug_Text();
    // Wraps by hand, since adding 1 to INT_MAX is undefined for a signed int.
    frame = frame == INT_MAX ? INT_MIN : frame + 1;
}

void Plain_Show_Frame()
{
    vsync();
    // Copies only the top-left 800 x 600 of Buffer. It needs a graphics mode, which is what
    // provides screen, and a frame already drawn by Plain_Frame_Pass.
    blit(Buffer, screen, 0, 0, 0, 0, 800, 600);
}
