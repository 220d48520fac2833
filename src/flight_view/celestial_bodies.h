// Stars, the black hole and the planets of the flight view, and their blips
// on the radar over the galaxy strip.
#pragma once

// Once per frame of the flight view, after the flight step: pictures into
// Buffer, blips into RadarWindow.
void Draw_Celestial_Objects();
