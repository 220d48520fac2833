// The cockpit composed: the main panel, the overlay over it, and on the
// overlay the readout, the radar window and the velocity gauge.
#include "instruments/cockpit.h"

#include "instruments/cockpit_layout.h"
#include "instruments/cockpit_panel.h"
#include "instruments/position_readout.h"
#include "instruments/radar.h"
#include "instruments/velocity_gauge.h"
#include "world/records.h"

void Draw_Cockpit()
{
    Draw_GUI(MAIN_PANEL);
    Draw_Panel_Overlay();
    Draw_Position_Readout(FLIGHT_READOUT.x_left, FLIGHT_READOUT.top, FLIGHT_READOUT.y_left);
    DrawRadar(0, 0);
    Draw_Velocity_GUI_Scale(Space_Vessel[PLAYER].velocity);
}
