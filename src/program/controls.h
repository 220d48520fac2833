// The player's controls: reading the keys once a pass into the ship's speed
// and heading and the view, scanner switch and frame count they set.
#pragma once

// Each control key tested once, in a fixed order, then the speed clamp.
void Read_Controls();
