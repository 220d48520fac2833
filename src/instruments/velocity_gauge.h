// The velocity gauge: a forward bar rising and a reverse bar falling with
// the player's speed, uncovered from the panel overlay's artwork.
#pragma once

void Draw_Velocity_GUI_Scale(float velocity);
