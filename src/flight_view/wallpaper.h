// The wallpaper: the picture behind the star field, in every view.
#pragma once

// First of everything drawn, with its corner left of the screen.
void Draw_Wallpaper();
