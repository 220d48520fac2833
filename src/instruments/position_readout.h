// The position readout: the player's x and y in whole thousands of units.
#pragma once

// x_left: left edge of the x value, top: top of both, y_left: left edge of y.
void Draw_Position_Readout(int x_left, int top, int y_left);
