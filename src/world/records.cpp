// The world's three record arrays. Static storage: all zero until the seed.
#include "world/records.h"

Celestial_Record Celestial_Object[CELESTIAL_OBJECT_COUNT];
Vessel_Record Space_Vessel[SPACE_VESSEL_COUNT];
Debris_Record Roaming_Debris[ROAMING_DEBRIS_COUNT];

void Empty_Records()
{
    for (Celestial_Record &body : Celestial_Object)
        body = Celestial_Record{};
    for (Vessel_Record &vessel : Space_Vessel)
        vessel = Vessel_Record{};
    for (Debris_Record &star : Roaming_Debris)
        star = Debris_Record{};
}
