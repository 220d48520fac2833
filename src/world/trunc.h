// Getting world numbers onto the screen: floats go to whole pixels by
// truncation toward zero. A long flight can carry a coordinate past what an
// int holds, so both helpers saturate instead of overflowing.
#pragma once

#include <climits>

// Truncation toward zero, exactly as a cast inside the int range; beyond it
// the nearest int, and 0 for a NaN.
constexpr int Trunc(double v)
{
    if (v != v)
        return 0;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(v);
}

// A screen coordinate worked out in wide arithmetic, brought back to an int.
// Anything this far out is off every bitmap; keeping it well inside the int
// range also spares the library's clipping sums from overflowing.
constexpr int COORD_LIMIT = 1 << 24;

constexpr int Clip_Coord(long long v)
{
    return v < -COORD_LIMIT ? -COORD_LIMIT : v > COORD_LIMIT ? COORD_LIMIT : static_cast<int>(v);
}

// A heading as the whole binary-angle units that turn a picture, folded into
// one turn (0..255). The picture looks the same, and the shift into the
// library's 16.16 angle stays in range for any heading.
constexpr int Heading_Units(double heading)
{
    return Trunc(heading) & 255;
}
