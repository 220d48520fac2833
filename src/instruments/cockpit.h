// The cockpit along the bottom of the flight view: the panel seen through
// its overlay, the position readout, the radar window and the velocity gauge.
#pragma once

// The whole cockpit, in this order: main panel, overlay, readout, radar,
// gauge; the last three lie on the overlay.
void Draw_Cockpit();
