// NOT YET BUILT: placeholder so the frame links.
#include "flight_view/celestial_bodies.h"

void Draw_Celestial_Objects() {}
