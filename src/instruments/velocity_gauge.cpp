// NOT YET BUILT: placeholder so the frame links.
#include "instruments/velocity_gauge.h"

void Draw_Velocity_GUI_Scale(float) {}
