// One frame of the game, as a recipe: everything is redrawn from the world
// records every pass, after the keys have moved the controls.
#include "program/frame_loop.h"

#include <allegro.h>

#include <climits>

#include "artwork/assets.h"
#include "display/retrace_wait.h"
#include "display/screen_copy.h"
#include "drawing/cleared_bitmap.h"
#include "drawing/unturned_sprite.h"
#include "flight_view/celestial_bodies.h"
#include "flight_view/star_field.h"
#include "flight_view/vessels.h"
#include "instruments/cockpit_layout.h"
#include "instruments/cockpit_panel.h"
#include "instruments/position_readout.h"
#include "instruments/radar.h"
#include "instruments/scanner.h"
#include "instruments/system_map.h"
#include "instruments/velocity_gauge.h"
#include "platform/display_flush.h"
#include "platform/end_request.h"
#include "program/controls.h"
#include "program/debug_text.h"
#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/numbers.h"
#include "world/records.h"

float offset_x = 375.0f;
float offset_y = 250.0f;

namespace {

void Draw_Flight_View()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];

    Draw_Celestial_Objects();
    if (SCANNER_STATE == 1)
        Onscreen_Scanner(Trunc(player.x), Trunc(player.y));
    Draw_Space_Vessels();
    Draw_PlayerShip(Sprite_SpaceShip_PLAYER, Trunc(offset_x), Trunc(offset_y));
    Draw_Unturned_Sprite(Buffer, SpaceShip_Shield_GRN, 375, 250);   // never turned with the ship

    Draw_GUI(MAIN_PANEL);
    Draw_Unturned_Sprite(Buffer, GUI_OVERLAY_BMP, OVERLAY_CORNER.x, OVERLAY_CORNER.y);
    Draw_Position_Readout(FLIGHT_READOUT.x_left, FLIGHT_READOUT.top, FLIGHT_READOUT.y_left);
    DrawRadar(0, 0);
    Draw_Velocity_GUI_Scale(player.velocity);
}

void Draw_Near_Map_View()
{
    Draw_Zoom_View(NEAR_MAP_DIVISOR);
    Draw_Position_Readout(MAP_READOUT.x_left, MAP_READOUT.top, MAP_READOUT.y_left);
}

void Draw_Far_Map_View()
{
    Draw_Zoom_View(FAR_MAP_DIVISOR);
    Draw_Position_Readout(MAP_READOUT.x_left, MAP_READOUT.top, MAP_READOUT.y_left);
    // Shows only the black of this frame's clear: no blips outside the flight view.
    DrawRadar(FAR_MAP_RADAR_OFFSET.x, FAR_MAP_RADAR_OFFSET.y);
}

// The screen ends up just as a full copy of the top-left 800 x 600 leaves it.
// The rows are compared while the frame is fresh in the cache; nothing draws
// into either bitmap before the copy.
void Show_Frame()
{
    Changed_Rows changed;
    Find_Changed_Rows(Buffer, screen, 800, 600, changed);
    Wait_For_Retrace();
    Copy_Changed_Rows(Buffer, screen, 800, changed);
    // Else the copy would wait for the game's next word to the display, a
    // frame later, after its sleep.
    Send_To_Display();
}

}  // namespace

void Run_Frame_Pass()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];

    Clear_Bitmap(Buffer, makecol(0, 0, 0));
    Clear_Bitmap(RadarWindow, makecol(0, 0, 0));
    Read_Controls();

    Draw_Unturned_Sprite(Buffer, WallPaper, -10, 200);
    // Drawn before the flight step: the stars see last frame's position.
    Shifting_Star_Background(Trunc(player.velocity));
    MoveShip();
    Aim_Ship_2();

    if (Space_Zoom == 0)
        Space_Zoom = 1;
    if (Space_Zoom == 1)
        Draw_Flight_View();
    if (Space_Zoom == 2)
        Draw_Near_Map_View();
    if (Space_Zoom == 3)
        Draw_Far_Map_View();

    Draw_Debug_Text();
    // After the text: the first frame reads 0. After a year of play the count
    // goes on from INT_MIN as a 32-bit int wraps; frame + 1 is undefined there.
    frame = frame == INT_MAX ? INT_MIN : frame + 1;
}

void Run_Frame_Loop()
{
    while (!key[KEY_ESC] && !Close_Button_Clicked() && !End_Was_Requested()) {
        Run_Frame_Pass();
        Show_Frame();
    }
}
