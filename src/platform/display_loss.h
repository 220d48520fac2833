// Losing the display: when the window system's server ends, cuts the game
// off or destroys its window under it, the game ends at once with a reason,
// instead of hanging or aborting.
#pragma once

// Called first thing in init, before the library opens the display. From
// then a lost connection, or a request the server refuses, prints one line
// on standard error and ends the process with status -1, from whichever
// thread met it.
void End_When_The_Display_Is_Lost();
