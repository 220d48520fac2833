// Losing the display: when the window system's server ends or cuts the game
// off, the game ends at once with a reason, instead of hanging.
#pragma once

// Called first thing in init, before the library opens the display. From
// then on a lost connection prints one line on standard error and ends the
// process with status -1, from whichever thread met it.
void End_When_The_Display_Is_Lost();
