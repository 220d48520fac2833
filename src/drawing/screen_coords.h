// Getting world numbers onto the screen: coordinates worked out in wide
// arithmetic brought back to a safe int, and headings as the library's angle.
#pragma once

#include <allegro.h>

#include "world/numbers.h"

// Anything this far out is off every bitmap; keeping it well inside the int
// range also spares the library's clipping sums from overflowing.
constexpr int COORD_LIMIT = 1 << 24;

constexpr int Clip_Coord(long long v)
{
    return v < -COORD_LIMIT ? -COORD_LIMIT : v > COORD_LIMIT ? COORD_LIMIT : static_cast<int>(v);
}

// The angle rotate_sprite turns a picture by for a heading: only whole units
// of a heading count.
inline fixed Heading_Angle(double heading)
{
    return itofix(Heading_Units(heading));
}
