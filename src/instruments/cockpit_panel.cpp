// NOT YET BUILT: placeholder so the frame links.
#include "instruments/cockpit_panel.h"

void Draw_GUI(int) {}
