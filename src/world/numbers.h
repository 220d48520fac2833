// Numbers shared by the world, the drawing and the painter: half a turn in
// radians, truncation toward zero, and headings as whole binary-angle units.
#pragma once

#include <climits>

constexpr double PI = 3.14159265358979323846;

// Truncation toward zero, exactly as a cast inside the int range; beyond it
// the nearest int, and 0 for a NaN. A long flight can carry a coordinate past
// what an int holds, so this saturates instead of overflowing.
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

// A heading as the whole binary-angle units that turn a picture, folded into
// one turn (0..255). The picture looks the same, and the shift into the
// library's 16.16 angle stays in range for any heading.
constexpr int Heading_Units(double heading)
{
    return Trunc(heading) & 255;
}
