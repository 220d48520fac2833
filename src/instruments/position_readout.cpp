// NOT YET BUILT: placeholder so the frame links.
#include "instruments/position_readout.h"

void Draw_Position_Readout(int, int, int) {}
