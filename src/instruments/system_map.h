// The two system maps: body icons around the player at zoom divisor 100
// (near) or 5000 (far), the legend, and the player's arrow.
#pragma once

// Body icons, then the legend for `divisor`.
void Draw_Celestial_Objects_Zoom(int divisor);

// The whole map: icons and legend, then the player's arrow.
void Draw_Zoom_View(int divisor);
