// What the player's keys have set: the view, the scanner switch and the frame
// count. The controls set them, the seed switches the scanner off, and the
// frame pass and the debug text read them.
#pragma once

extern float Space_Zoom;   // 1 flight view, 2 near map, 3 far map; 0 before the first frame
extern int SCANNER_STATE;  // 1: scanner labels shown in the flight view
extern int frame;          // frames drawn since start or the last press of C

// All three as before the first frame.
void Reset_Control_State();
