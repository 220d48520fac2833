// NOT YET BUILT: placeholder so the frame links.
#include "flight_view/vessels.h"

void Draw_Space_Vessels() {}
void Draw_PlayerShip(BITMAP *, int, int) {}
