// The seed of the star system: New Sol and its neighbours, the player's ship
// and one other ship waiting some 1900 units away.
#include "world/seed.h"

#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/records.h"

namespace {

const char SOLE_STAR[] = "The only star in this system";
const char PLANET_AGE[] = "Age: ~4.74 Billion Years";
const char MILD_RADIATION[] = "Radiation: Mild Microwave/Infrared";
const char BLUE_GIANT_CLASS[] = "Class: Blue Giant, Alpha Type";
const char BLUE_GIANT_RADIATION[] = "Radiation: Intense UV and X-Ray";
const char NUOCIAN_REPLY[] =
    "We are not needing any outside assistance. Try again in 30 solar days. Thank You.";

const char PILOT_NAME[] = "Pilot: Cmdr. Ilsa Marrow";
const char SHIP_NAME[] = "Ship: Kestrel of Vasteron";

// BODIES fills this by position, so a field added or moved here shifts the values of each row
// unless the table follows. The whole-number coordinates are accepted inside braces because each
// one fits a float exactly; a constant that a float can't hold exactly would not compile there.
struct Body_Seed {
    int index;
    int type;
    int half_w, half_h;
    float x, y;
    int inhabited;
    const char *name_line;
    const char *desc_line;
    const char *class_line;
    const char *age_line;
    const char *info_line;
    const char *reply_line;
};

// Indices run from 1 to 9, so record 0 stays empty. The scanner texts are plain lines, not strict
// categories: for body 3 the description runs on into class_line, and age_line carries both age
// and class.
constexpr Body_Seed BODIES[] = {
    {1, YELLOW_STAR, 100, 100, 0, 0, 0,
     "Name: New Sol", SOLE_STAR, "Class: Yellow, Main Sequence",
     "Age: ~4.76 Billion Years", "Radiation: UV/X-Ray/Gamma/EM", nullptr},
    {2, RED_GIANT, 100, 100, 400000, 140000, 0,
     "Name: Big Red", SOLE_STAR, "Class: Red Giant, End Sequence",
     "Age: ~9.52 Billion Years", "Radiation: Massive Coronal Ejections", nullptr},
    {3, BLACK_HOLE, 49, 49, 9940, -8625, 0,
     "Name: Singularity of T'och",
     "'Was once a planet, is now a black hole due to",
     "an experiment gone wrong with dark matter.'",
     "Age: Unknown | Class: ~10^-7 Solar masses",
     "Radiation: Minor Gamma Ray Ejections", nullptr},
    {4, GAS_GIANT, 75, 75, 22200, -2625, 0,
     "Name: Celestace 1", "The fourth planet in this system",
     "Class: Gas Giant, Zeta Type", PLANET_AGE, MILD_RADIATION, nullptr},
    {5, BLUE_GIANT, 100, 100, -260000, -662500, 0,
     "Name: Vegas II", SOLE_STAR, BLUE_GIANT_CLASS,
     "Age: ~543 Million Years", BLUE_GIANT_RADIATION, nullptr},
    {6, BLUE_GIANT, 100, 100, 1800000, -162500, 0,
     "Name: NGC 1703-1", SOLE_STAR, BLUE_GIANT_CLASS,
     "Age: ~438 Million Years", BLUE_GIANT_RADIATION, nullptr},
    {7, RINGED_GAS_GIANT, 155, 73, 32950, -1625, 0,
     "Name: Del Rigion", "The fifth planet in this system",
     "Class: Ringed Gas Giant, Meta Type", PLANET_AGE, MILD_RADIATION, nullptr},
    {8, TERRAN_PLANET, 50, 50, 1160, -6625, 1,
     "Name: Nuocia", "The second planet in this system",
     "Class: Terran Class, Type 2", PLANET_AGE,
     "Population 257 million; Delta Technological Advancement", NUOCIAN_REPLY},
    {9, SCORCHED_PLANET, 50, 50, -3560, -410, 1,
     "Name: Ritan", "The first planet in this system",
     "Class: Scorched, Type 1", PLANET_AGE,
     "Population ~500; Research center for Nuocia", NUOCIAN_REPLY},
};

}  // namespace

void Empty_World()
{
    Empty_Records();
    Reset_Flight_Model();
    Reset_Control_State();
}

// Emptying the world first means that fields not set below start at zero or null, and that a
// second call gives the same start as the first.
void Init_Game_Data()
{
    Empty_World();
    SCANNER_STATE = 0;

    for (const Body_Seed &seed : BODIES) {
        Celestial_Record &body = Celestial_Object[seed.index];
        body.type = seed.type;
        body.half_w = seed.half_w;
        body.half_h = seed.half_h;
        body.x = seed.x;
        body.y = seed.y;
        body.inhabited = seed.inhabited;
        // Only pointers are stored. The texts have static storage, so the records may keep them
        // for the whole run.
        body.name_line = seed.name_line;
        body.desc_line = seed.desc_line;
        body.class_line = seed.class_line;
        body.age_line = seed.age_line;
        body.info_line = seed.info_line;
        body.reply_line = seed.reply_line;
    }

    Vessel_Record &player = Space_Vessel[PLAYER];
    player.pilot_line = PILOT_NAME;
    player.ship_line = SHIP_NAME;
    player.active = 1;
    player.half_w = 13;
    player.half_h = 13;
    player.velocity = 0;
    player.x = 0;
    player.y = 0;
    // A quarter of the 256-unit turn, and a multiple of 8, so it is one of the 32 snapped
    // headings.
    player.heading = 64;

    // No pilot or ship line is set, so both stay null, and the heading stays 0 until the ship is
    // aimed. Its distance from the player's start is the root of 1550² + 1050², about 1872 units.
    Vessel_Record &stranger = Space_Vessel[2];
    stranger.active = 1;
    stranger.kind = 343;
    stranger.half_w = 13;
    stranger.half_h = 13;
    stranger.velocity = 0;
    stranger.x = 1550;
    stranger.y = 1050;
}
