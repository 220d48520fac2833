// The world as a test or the frame benchmark wants it: put back as the
// program holds it before start-up seeds it, or with a body, the player, a
// ship or a star put just where a case needs it. Free of GoogleTest.
#pragma once

#include "world/records.h"

// The world emptied as the seed empties it (Empty_World), the ship's spot
// put back and key[] all up.
void Reset_World();

// Record `index` emptied, then given a type, a centre and half sizes.
Celestial_Record &Place_Body(int index, int type, float x, float y, int half_w = 0, int half_h = 0);

// The player's position and its navigation copy, as a flight step leaves them.
void Place_Player(float x, float y);

// Slot `index` emptied, then an active ship there (the seed's half sizes by
// default); its navigation copy follows its position.
Vessel_Record &Place_Vessel(int index, float x, float y, int half_w = 13, int half_h = 13, float heading = 0);

// Every star of the field marked placed, at a point off the back buffer, so
// none shows and none takes a random number unless a case puts it in view.
void Park_Stars();

// A placed star at (x, y) of the star plane, of tint kind 1 (red), 2 (cyan)
// or 3 (green).
void Place_Star(int index, float x, float y, int kind);

// Everything a pass reads or changes besides the pictures: the world records,
// the flight model and the control state. A pass run twice from one saved
// state must leave the same state both times.
struct World_State {
    Celestial_Record bodies[CELESTIAL_OBJECT_COUNT];
    Vessel_Record vessels[SPACE_VESSEL_COUNT];
    Debris_Record stars[ROAMING_DEBRIS_COUNT];
    float comp_angle, actual_angle, direction_x, direction_y;
    float space_zoom, offset_x, offset_y;
    int scanner_state, frame;
};

void Save_World(World_State &state);
void Restore_World(const World_State &state);
