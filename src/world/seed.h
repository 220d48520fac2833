// The star system as the game starts: four stars, a black hole, four planets
// and two ships, stored once into the world records.
#pragma once

// Called once, after the assets are loaded and before the first frame; also
// switches the scanner labels off.
void Init_Game_Data();
