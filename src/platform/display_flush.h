// Sending the frame on its way: the library's copies to the screen may wait
// in the window system's queue until something next talks to it.
#pragma once

// Sends what waits to the display at once, and waits till the display has
// taken it: the screen's pixels may lie in memory the display reads from, and
// must not change under a copy it has yet to make. Where the input comes over
// the same connection, as on X, whatever the display sent meanwhile is taken
// in too, keys and window messages, as the library's input thread would take
// it later; elsewhere that thread alone takes it. Does nothing without a
// display.
void Send_To_Display();
