// One frame of the game, as a recipe: everything is redrawn from the world
// records every pass, and speed and steering move by fixed steps per frame.
#include "frame_loop.h"

#include <allegro.h>

#include <climits>

#include "assets.h"
#include "debug_text.h"
#include "flight_view/celestial_bodies.h"
#include "flight_view/star_field.h"
#include "flight_view/vessels.h"
#include "instruments/cockpit_panel.h"
#include "instruments/position_readout.h"
#include "instruments/radar.h"
#include "instruments/scanner.h"
#include "instruments/system_map.h"
#include "instruments/velocity_gauge.h"
#include "world/flight_model.h"
#include "world/records.h"
#include "world/seed.h"
#include "world/trunc.h"

float Space_Zoom;
int frame;
float offset_x = 375.0f;
float offset_y = 250.0f;

namespace {

constexpr float SPEED_STEP = 0.125f;
constexpr float TOP_SPEED = 5000.0f;
constexpr float STEER_STEP = 4.0f;

constexpr int NEAR_MAP_DIVISOR = 100;
constexpr int FAR_MAP_DIVISOR = 5000;

void Draw_Flight_View()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];

    Draw_Celestial_Objects();
    if (SCANNER_STATE == 1)
        Onscreen_Scanner(Trunc(player.x), Trunc(player.y));
    Draw_Space_Vessels();
    Draw_PlayerShip(Sprite_SpaceShip_PLAYER, Trunc(offset_x), Trunc(offset_y));
    draw_sprite(Buffer, SpaceShip_Shield_GRN, 375, 250);   // never turned with the ship

    Draw_GUI(MAIN_PANEL);
    draw_sprite(Buffer, GUI_OVERLAY_BMP, 5, 432);
    Draw_Position_Readout(21, 439, 76);
    DrawRadar(0, 0);
    Draw_Velocity_GUI_Scale(player.velocity);
}

}  // namespace

void Read_Controls()
{
    Vessel_Record &player = Space_Vessel[PLAYER];

    // Each key once, in this order, so later keys win: Space after the
    // arrows stops the ship, A after S keeps the scanner off, the highest
    // view key wins.
    if (key[KEY_UP])
        player.velocity += SPEED_STEP;
    if (key[KEY_DOWN])
        player.velocity -= SPEED_STEP;
    if (key[KEY_SPACE])
        player.velocity = 0;
    if (key[KEY_LEFT])
        comp_angle -= STEER_STEP;
    if (key[KEY_RIGHT])
        comp_angle += STEER_STEP;
    if (key[KEY_C])
        frame = 0;
    if (key[KEY_S])
        SCANNER_STATE = 1;
    if (key[KEY_A])
        SCANNER_STATE = 0;
    if (key[KEY_1])
        Space_Zoom = 1;
    if (key[KEY_2])
        Space_Zoom = 2;
    if (key[KEY_3])
        Space_Zoom = 3;

    if (player.velocity > TOP_SPEED)
        player.velocity = TOP_SPEED;
    if (player.velocity < -TOP_SPEED)
        player.velocity = -TOP_SPEED;
}

void Draw_Frame()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];

    clear_to_color(Buffer, makecol(0, 0, 0));
    clear_to_color(RadarWindow, makecol(0, 0, 0));
    Read_Controls();

    draw_sprite(Buffer, WallPaper, -10, 200);
    // Drawn before the flight step: the stars see last frame's position.
    Shifting_Star_Background(Trunc(player.velocity));
    MoveShip();
    Aim_Ship_2();

    if (Space_Zoom == 0)
        Space_Zoom = 1;
    if (Space_Zoom == 1)
        Draw_Flight_View();
    if (Space_Zoom == 2) {
        Draw_Zoom_View(NEAR_MAP_DIVISOR);
        Draw_Position_Readout(647, 41, 715);
    }
    if (Space_Zoom == 3) {
        Draw_Zoom_View(FAR_MAP_DIVISOR);
        Draw_Position_Readout(647, 41, 715);
        DrawRadar(651, -396);   // shows only the black of this frame's clear
    }

    Draw_Debug_Text();
    // After the text: the first frame reads 0. After a year of play the count
    // goes on from INT_MIN as a 32-bit int wraps; frame + 1 is undefined there.
    frame = frame == INT_MAX ? INT_MIN : frame + 1;
}

void Show_Frame()
{
    vsync();
    blit(Buffer, screen, 0, 0, 0, 0, 800, 600);
}

void Run_Frame_Loop()
{
    while (!key[KEY_ESC]) {
        Draw_Frame();
        Show_Frame();
    }
}
