// The star system as the game starts: four stars, a black hole, four planets
// and two ships, stored once into the world records.
#pragma once

// The world as the program holds it before the seed: every record empty, the
// flight model and the control state at 0. Each file of the world puts back
// the globals it defines, beside them; a new global goes there too.
void Empty_World();

// Called once, after the assets are loaded and before the first frame: the
// star system seeded into an empty world, the scanner labels off.
void Init_Game_Data();
