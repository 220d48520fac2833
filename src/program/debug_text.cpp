// The debug lines at the top left, printed over whatever the view drew there.
#include "program/debug_text.h"

#include <allegro.h>

#include "artwork/assets.h"
#include "drawing/print_text.h"
#include "world/control_state.h"
#include "world/records.h"

void Draw_Debug_Text()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];
    const int amber = makecol(255, 150, 20);

    Print_Text(Buffer, 10, 10, amber, "Frames Drawn: %d", frame);
    Print_Text(Buffer, 10, 20, amber, "Current Velocity: %f", static_cast<double>(player.velocity));
    Print_Text(Buffer, 10, 30, amber, "X Screen Position: %f", static_cast<double>(player.x));
    Print_Text(Buffer, 10, 40, amber, "Y Screen Position: %f", static_cast<double>(player.y));
}
