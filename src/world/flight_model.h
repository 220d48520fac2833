// The flight model: steering, the 32 headings, the player's flight step,
// the other ship turning to watch the player, and small shared numerics.
#pragma once

extern float comp_angle;     // steering angle, binary-angle units, 0..256
extern float actual_angle;   // snapped heading: 0, 8, ..., 248
extern float Direction_x;    // step vector of actual_angle
extern float Direction_y;

// Every global above at 0, as before the first flight step.
void Reset_Flight_Model();

// One flight step of the player's ship; once per frame, after the keys.
void MoveShip();

// Turns vessel 2 to face the player; once per frame, right after MoveShip.
void Aim_Ship_2();

double Distance(double x1, double y1, double x2, double y2);

// Angle in radians of the direction from (x2, y2) to (x1, y1):
// 0 toward +x, pi/2 toward +y (screen down).
float Target_Ship_Angle(float x1, float y1, float x2, float y2);

// A radian angle of Target_Ship_Angle as a binary angle in [0, 256).
float Radians_To_Heading(float radians);

// A whole number from 1 to n; n >= 1. Never seeded: same sequence every run.
int randn(int n);
