// The radar window: cross-hair lines over the blips, copied into the cockpit.
#pragma once

// Lines into RadarWindow and the copy into Buffer, both moved by (ox, oy).
void DrawRadar(int ox, int oy);
