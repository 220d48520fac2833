// The world: every body, ship and star point of the game lives in one of
// these three fixed arrays, addressed by index. A zero marker means empty.
#pragma once

// A celestial body. The texts are the scanner's label lines; they point at
// string literals and are never owned, copied or freed.
struct Celestial_Record {
    const char *desc_line;
    const char *class_line;
    const char *age_line;
    const char *info_line;
    const char *name_line;   // "Name: ..."; null: the scanner shows a bare bracket
    const char *reply_line;  // what the inhabitants answer; nobody asks yet
    int type;                // body type code below, NO_BODY = empty record
    int half_w;              // centre to left edge of the picture
    int half_h;              // centre to top edge of the picture
    int inhabited;
    float x;
    float y;
};

// Body type codes. A code picks the body's picture, its radar blip and its
// map icon; any other nonzero code is a body with none of them.
constexpr int NO_BODY = 0;
constexpr int YELLOW_STAR = 100;        // main sequence
constexpr int RED_GIANT = 300;
constexpr int BLUE_GIANT = 400;
constexpr int BLACK_HOLE = 800;
constexpr int GAS_GIANT = 9000;
constexpr int RINGED_GAS_GIANT = 10000;
constexpr int TERRAN_PLANET = 11000;
constexpr int SCORCHED_PLANET = 12000;

// A ship. Entry 1 of Space_Vessel is the player's.
struct Vessel_Record {
    const char *pilot_line;
    const char *ship_line;
    int active;              // 0 = empty slot
    int kind;
    int half_w;
    int half_h;
    int dir_x;               // step vector of the last flight step, truncated
    int dir_y;
    float velocity;          // world units per frame along the heading
    float x;
    float y;
    float nav_x;             // copy of x after each flight step: range tests use it
    float nav_y;
    float heading;           // binary angle, 256 per turn
};

// One point of the star field, placed on the star plane on first use.
// The tints are stored red, blue, green.
struct Debris_Record {
    float x;
    float y;
    int seeded;
    int tint_r;
    int tint_b;
    int tint_g;
};

constexpr int CELESTIAL_OBJECT_COUNT = 1000;
constexpr int SPACE_VESSEL_COUNT = 10;
constexpr int ROAMING_DEBRIS_COUNT = 2000;

constexpr int PLAYER = 1;   // Space_Vessel index of the player's ship

extern Celestial_Record Celestial_Object[CELESTIAL_OBJECT_COUNT];
extern Vessel_Record Space_Vessel[SPACE_VESSEL_COUNT];
extern Debris_Record Roaming_Debris[ROAMING_DEBRIS_COUNT];

// Every body, ship and star point empty, as before the seed.
void Empty_Records();
