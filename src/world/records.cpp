// The world's three record arrays. Static storage: all zero until the seed.
#include "world/records.h"

Celestial_Record Celestial_Object[CELESTIAL_OBJECT_COUNT];
Vessel_Record Space_Vessel[SPACE_VESSEL_COUNT];
Debris_Record Roaming_Debris[ROAMING_DEBRIS_COUNT];
