/*
 * Clears the world records, flight angles, view, scanner state, frame count and held keys, and
 * centres the offsets at 375, 250, so that nothing carries over between runs.
 */
#include "reset_world.h"

#include <allegro.h>

#include <cstring>

#include "controls.h"
#include "frame_loop.h"
#include "world/flight_model.h"
#include "world/records.h"

void Reset_World()
{
    std::memset(Celestial_Object, 0, sizeof Celestial_Object);
    std::memset(Space_Vessel, 0, sizeof Space_Vessel);
    std::memset(Roaming_Debris, 0, sizeof Roaming_Debris);
    comp_angle = actual_angle = Direction_x = Direction_y = 0;
    Space_Zoom = 0;
    SCANNER_STATE = 0;
    frame = 0;
    offset_x = 375.0f;
    offset_y = 250.0f;
    for (int i = 0; i < KEY_MAX; i++)
        key[i] = 0;
}
