// NOT YET BUILT: placeholder so the frame links.
#include "instruments/system_map.h"

void Draw_Celestial_Objects_Zoom(int) {}
void Draw_Zoom_View(int) {}
