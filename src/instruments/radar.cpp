// NOT YET BUILT: placeholder so the frame links.
#include "instruments/radar.h"

void DrawRadar(int, int) {}
