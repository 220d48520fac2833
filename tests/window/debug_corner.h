// The corner of the game's window that holds its debug text: grabbed from
// the X server into a bitmap, and a number read off it glyph by glyph with
// the game's own font. The test helpers that time frames or keys share it.
#pragma once

#include <X11/Xlib.h>
#include <allegro.h>

#include <string>

// The debug text's four lines lie within this corner of the window.
constexpr int CORNER_W = 400;
constexpr int CORNER_H = 60;

// Seconds on the system's clock.
double Now_Seconds();

// Grabs the corner at (x, y) of `drawable` (the screen's root window, or
// the game's own) into `into`, a 24-bit bitmap of the corner's size.
// Returns the grab's time, the midpoint of its round trip: the X server
// copies the pixels while it answers. Returns -1 when the grab failed.
double Grab_Corner(Display *display, Drawable drawable, int x, int y, BITMAP *into);

// The number of debug line `line` (1 the frame count, 2 the velocity, 3 and
// 4 the position) on `shot`, a 24-bit picture of the corner, as printed;
// false when that line's label or number is not there.
bool Read_Debug_Number(BITMAP *shot, FONT *font_of_game, int line, std::string &value);
