// The window's size: what the screen shows of the back buffer, its top-left
// corner.
#pragma once

constexpr int WINDOW_WIDTH = 800;
constexpr int WINDOW_HEIGHT = 600;
