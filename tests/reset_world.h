// The world put back as the program holds it before start-up seeds it:
// shared by the headless tests and the frame benchmark.
#pragma once

// Zeroes the world records, the flight model, the control state and key[].
void Reset_World();
