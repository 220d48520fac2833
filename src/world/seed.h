// The star system as the game starts: four stars, a black hole, four planets
// and two ships, stored once into the world records.
#pragma once

extern int SCANNER_STATE;   // 1: scanner labels shown in the flight view

// Called once, after the assets are loaded and before the first frame.
void Init_Game_Data();
