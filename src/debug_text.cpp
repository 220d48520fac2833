// The debug lines at the top left, printed over whatever the view drew there.
#include "debug_text.h"

#include <allegro.h>

#include "assets.h"
#include "frame_loop.h"
#include "world/records.h"

void Draw_Debug_Text()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];
    const int amber = makecol(255, 150, 20);

    textprintf_ex(Buffer, font, 10, 10, amber, -1, "Frames Drawn: %d", frame);
    textprintf_ex(Buffer, font, 10, 20, amber, -1, "Current Velocity: %f", static_cast<double>(player.velocity));
    textprintf_ex(Buffer, font, 10, 30, amber, -1, "X Screen Position: %f", static_cast<double>(player.x));
    textprintf_ex(Buffer, font, 10, 40, amber, -1, "Y Screen Position: %f", static_cast<double>(player.y));
}
