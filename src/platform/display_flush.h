// Sending the frame on its way: the library's copies to the screen may wait
// in the window system's queue until something next talks to it.
#pragma once

// Sends what waits to the display at once. Does nothing without a display.
void Send_To_Display();
