// The position readout: where the ship is, in whole thousands of units.
#include "instruments/position_readout.h"

#include <allegro.h>

#include "artwork/assets.h"
#include "drawing/print_text.h"
#include "world/numbers.h"
#include "world/records.h"

namespace {

constexpr int UNITS_PER_READOUT_STEP = 1000;

// Integer division goes toward zero, so the whole band from -999 to 999
// reads 0 and -1000 is the first -1.
int In_Thousands(float coordinate)
{
    return Trunc(coordinate) / UNITS_PER_READOUT_STEP;
}

}  // namespace

void Draw_Position_Readout(int x_left, int top, int y_left)
{
    const Vessel_Record &player = Space_Vessel[PLAYER];
    const int white = makecol(255, 255, 255);

    Print_Text(Buffer, x_left, top, white, "%d", In_Thousands(player.nav_x));
    Print_Text(Buffer, y_left, top, white, "%d", In_Thousands(player.nav_y));
}
