// The star field: 999 faint tinted points drifting behind everything at one
// hundredth of the player's motion, brighter the faster the ship flies.
#pragma once

// Once per frame in every view, before the flight step. `speed` is the
// player's velocity truncated toward zero.
void Shifting_Star_Background(int speed);
