// The debug lines at the top left of every view: frames, speed, position.
#pragma once

void Draw_Debug_Text();
