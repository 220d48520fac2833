// The keys, read once a pass: speed and steering move by fixed steps per
// frame, and the view, the scanner and the frame count follow the keys held.
#include "program/controls.h"

#include <allegro.h>

#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/records.h"

namespace {

constexpr float SPEED_STEP = 0.125f;
constexpr float TOP_SPEED = 5000.0f;
constexpr float STEER_STEP = 4.0f;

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
