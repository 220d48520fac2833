// Scanner labels: a bracket, the name and four lines of facts beside every
// body of the flight view while the scanner is on.
#pragma once

// px, py: the player's position, each truncated toward zero.
void Onscreen_Scanner(int px, int py);
