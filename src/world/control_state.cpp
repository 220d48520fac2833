// The view, the scanner switch and the frame count. Static storage: the
// flight view's 0 until the first frame, the scanner off, no frame drawn.
#include "world/control_state.h"

float Space_Zoom;
int SCANNER_STATE;
int frame;

void Reset_Control_State()
{
    Space_Zoom = 0;
    SCANNER_STATE = 0;
    frame = 0;
}
