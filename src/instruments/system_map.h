// The two system maps: body icons around the player at zoom divisor 100
// (near) or 5000 (far), the legend, and the player's arrow.
#pragma once

constexpr int NEAR_MAP_DIVISOR = 100;   // the near map, the only one with planets
constexpr int FAR_MAP_DIVISOR = 5000;

// Body icons, then the legend for `divisor`.
void Draw_Celestial_Objects_Zoom(int divisor);

// The whole map: icons and legend, then the player's arrow.
void Draw_Zoom_View(int divisor);
