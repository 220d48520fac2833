// The one table from body type to picture and icon.
#include "artwork/body_looks.h"

#include "artwork/assets.h"
#include "world/records.h"

namespace {

// Rows are matched by their type field, not by position, so their order is free; if a type
// appeared twice, the first row would win.
constexpr Body_Look BODY_LOOKS[] = {
    {YELLOW_STAR, &Sprite_Yellow_Star, &Radar_YellowSun, true},
    {RED_GIANT, &Sprite_RedGiant_Star, &Radar_RedGiant, true},
    {BLUE_GIANT, &Sprite_Blue_Star, &Radar_Blue_Star, true},
    {BLACK_HOLE, &Sprite_Black_Hole, &Radar_BlackHole, true},
    {GAS_GIANT, &Sprite_Planet_Gasoid_1, &Radar_Gasoid_1, false},
    {RINGED_GAS_GIANT, &Sprite_Planet_Gasoid_2, &Radar_Gasoid_2, false},
    {TERRAN_PLANET, &Sprite_Planet_Rocky_1, &Radar_Rocky_1, false},
    {SCORCHED_PLANET, &Sprite_Planet_Rocky_2, &Radar_Rocky_2, false},
};

}  // namespace

// The result points into the static table and stays valid for the whole run, but the bitmap behind
// picture or icon is null until Cut_Sprites has made it.
const Body_Look *Find_Body_Look(int type)
{
    for (const Body_Look &look : BODY_LOOKS)
        if (look.type == type)
            return &look;
    return nullptr;
}
