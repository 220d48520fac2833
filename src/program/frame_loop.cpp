// One frame of the game, as a recipe: every pass draws the whole frame from
// the world records, after the keys have moved the controls; what the frame
// draws into the back buffer is recorded, and only where it differs from the
// last frame is it drawn again and shown.
#include "program/frame_loop.h"

#include <allegro.h>

#include <climits>

#include "artwork/assets.h"
#include "display/retrace_wait.h"
#include "display/screen_copy.h"
#include "display/window_size.h"
#include "drawing/cleared_bitmap.h"
#include "drawing/frame_record.h"
#include "flight_view/celestial_bodies.h"
#include "flight_view/player_ship.h"
#include "flight_view/star_field.h"
#include "flight_view/vessels.h"
#include "flight_view/wallpaper.h"
#include "instruments/cockpit.h"
#include "instruments/cockpit_layout.h"
#include "instruments/position_readout.h"
#include "instruments/radar.h"
#include "instruments/scanner.h"
#include "instruments/system_map.h"
#include "platform/end_request.h"
#include "platform/window.h"
#include "program/controls.h"
#include "program/debug_text.h"
#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/numbers.h"
#include "world/records.h"

namespace {

enum View { NO_VIEW, FLIGHT_VIEW, NEAR_MAP_VIEW, FAR_MAP_VIEW };

// The view Space_Zoom names. It is a float compared exactly: 1, 2 and 3 each
// name a view, and any other value names none, so nothing is drawn then.
View Chosen_View(float zoom)
{
    if (zoom == 1)
        return FLIGHT_VIEW;
    if (zoom == 2)
        return NEAR_MAP_VIEW;
    if (zoom == 3)
        return FAR_MAP_VIEW;
    return NO_VIEW;
}

void Draw_Flight_View()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];

    Draw_Celestial_Objects();
    if (SCANNER_STATE == 1)
        Onscreen_Scanner(Trunc(player.x), Trunc(player.y));
    Draw_Space_Vessels();
    Draw_Player_Ship_And_Shield();
    Draw_Cockpit();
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

// What the screen takes: the window's part of the boxes drawn again since
// it last took any. Everything else it holds already, so it ends up just as
// a full copy of the window's part of the back buffer leaves it.
Box_List Changed_Boxes;

void Show_Frame()
{
    Take_Redrawn_Boxes(WINDOW_WIDTH, WINDOW_HEIGHT, Changed_Boxes);
    Wait_For_Retrace();
    Copy_Boxes(Buffer, screen, Changed_Boxes);
    // Else the copy would wait for the game's next word to the display, a
    // frame later, after its sleep. Every frame, copy or none: the keys come
    // in with it.
    Send_To_Display();
}

}  // namespace

void Run_Frame_Pass()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];

    // The back buffer's frame begins black, and what is drawn into it is
    // noted from here on.
    Begin_Frame_Record(Buffer);
    Clear_Bitmap(RadarWindow, makecol(0, 0, 0));
    Read_Controls();

    Draw_Wallpaper();
    // Drawn before the flight step: the stars see last frame's position.
    Shifting_Star_Background(Trunc(player.velocity));
    MoveShip();
    Aim_Ship_2();

    if (Space_Zoom == 0)
        Space_Zoom = 1;
    switch (Chosen_View(Space_Zoom)) {
    case FLIGHT_VIEW:
        Draw_Flight_View();
        break;
    case NEAR_MAP_VIEW:
        Draw_Near_Map_View();
        break;
    case FAR_MAP_VIEW:
        Draw_Far_Map_View();
        break;
    case NO_VIEW:
        break;
    }

    Draw_Debug_Text();
    // The noted frame, drawn where it differs from the last.
    Draw_Recorded_Frame();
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
