// The world set up for a test or the frame benchmark.
#include "world_setup.h"

#include <allegro.h>

#include <cstring>

#include "flight_view/player_ship.h"
#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/seed.h"

void Reset_World()
{
    Empty_World();
    offset_x = PLAYER_SHIP_LEFT;
    offset_y = PLAYER_SHIP_TOP;
    // key[] is the library's global array, so a key an earlier case left at 1 would still read as
    // held in the next pass.
    for (int i = 0; i < KEY_MAX; i++)
        key[i] = 0;
}

Celestial_Record &Place_Body(int index, int type, float x, float y, int half_w, int half_h)
{
    Celestial_Record &body = Celestial_Object[index];
    // Assigning a fresh record clears the fields not set below, so nothing from an earlier case
    // lingers. The returned reference is to the live record, for a caller to set more.
    body = Celestial_Record{};
    body.type = type;
    body.x = x;
    body.y = y;
    body.half_w = half_w;
    body.half_h = half_h;
    return body;
}

void Place_Player(float x, float y)
{
    // Unlike Place_Vessel, this does not empty the record: heading, half sizes and active keep
    // their values.
    Vessel_Record &player = Space_Vessel[PLAYER];
    player.x = player.nav_x = x;
    player.y = player.nav_y = y;
}

Vessel_Record &Place_Vessel(int index, float x, float y, int half_w, int half_h, float heading)
{
    Vessel_Record &v = Space_Vessel[index];
    v = Vessel_Record{};
    v.active = 1;
    v.x = v.nav_x = x;
    v.y = v.nav_y = y;
    v.half_w = half_w;
    v.half_h = half_h;
    v.heading = heading;
    return v;
}

void Park_Stars()
{
    // Slot 0 is left as it was. This overwrites slots 1 to 999, so call it before Place_Star, not
    // after.
    for (int i = 1; i <= 999; i++) {
        Debris_Record &star = Roaming_Debris[i];
        star = Debris_Record{};
        star.seeded = 1;
        star.x = 3000;
        star.y = 3000;
    }
}

void Place_Star(int index, float x, float y, int kind)
{
    Debris_Record &star = Roaming_Debris[index];
    star = Debris_Record{};
    star.seeded = 1;
    star.x = x;
    star.y = y;
    // Kind 1 gives (35, 0, 0), kind 2 (0, 35, 35), kind 3 (0, 35, 0); another kind leaves all
    // three tints 0.
    star.tint_r = kind == 1 ? 35 : 0;
    star.tint_g = kind == 2 || kind == 3 ? 35 : 0;
    star.tint_b = kind == 2 ? 35 : 0;
}

void Save_World(World_State &state)
{
    // Raw byte copies: the records must stay trivially copyable, and each array in World_State as
    // large as its global.
    std::memcpy(state.bodies, Celestial_Object, sizeof Celestial_Object);
    std::memcpy(state.vessels, Space_Vessel, sizeof Space_Vessel);
    std::memcpy(state.stars, Roaming_Debris, sizeof Roaming_Debris);
    state.comp_angle = comp_angle;
    state.actual_angle = actual_angle;
    state.direction_x = Direction_x;
    state.direction_y = Direction_y;
    state.space_zoom = Space_Zoom;
    state.offset_x = offset_x;
    state.offset_y = offset_y;
    state.scanner_state = SCANNER_STATE;
    // key[] is not saved, so a caller comparing two passes must set the same keys for both.
    state.frame = frame;
}

void Restore_World(const World_State &state)
{
    // The arrays are overwritten in place, so references from Place_Body and Place_Vessel stay
    // valid but now show the saved values.
    std::memcpy(Celestial_Object, state.bodies, sizeof Celestial_Object);
    std::memcpy(Space_Vessel, state.vessels, sizeof Space_Vessel);
    std::memcpy(Roaming_Debris, state.stars, sizeof Roaming_Debris);
    comp_angle = state.comp_angle;
    actual_angle = state.actual_angle;
    Direction_x = state.direction_x;
    Direction_y = state.direction_y;
    Space_Zoom = state.space_zoom;
    offset_x = state.offset_x;
    offset_y = state.offset_y;
    SCANNER_STATE = state.scanner_state;
    frame = state.frame;
}
