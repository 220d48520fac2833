// The looks of the system's bodies, shared by their big pictures and the
// radar icons, and the icons themselves: the same painting at a few pixels
// across, filtered down from four times the size.
#include "paint.h"

#include <cmath>

namespace {

const Rgb BANDED_GIANT_BANDS[6] = {
    {0.55, 0.3, 0.16}, {0.78, 0.52, 0.3}, {0.93, 0.8, 0.6}, {0.86, 0.65, 0.42}, {0.66, 0.4, 0.24}, {0.96, 0.9, 0.76},
};
const Rgb RINGED_GIANT_BANDS[5] = {
    {0.6, 0.6, 0.5}, {0.8, 0.76, 0.58}, {0.9, 0.86, 0.7}, {0.68, 0.72, 0.62}, {0.94, 0.9, 0.78},
};

constexpr int SCORCHED_CRATER_COUNT = 90;

}  // namespace

const Star_Look &Yellow_Star_Look()
{
    static const Star_Look look{{1.0, 0.95, 0.7}, {1.0, 0.8, 0.32}, {0.92, 0.45, 0.08}, {1.0, 0.7, 0.25},
                                16, 0.9, 0.6, 0, 12, 0.35, 101};
    return look;
}

const Star_Look &Red_Giant_Look()
{
    static const Star_Look look{{1.0, 0.7, 0.42}, {0.92, 0.33, 0.12}, {0.5, 0.07, 0.03}, {1.0, 0.28, 0.08},
                                8, 0.8, 0, 0, 4.5, 0.75, 303};
    return look;
}

const Star_Look &Blue_Giant_Look()
{
    static const Star_Look look{{0.92, 0.96, 1.0}, {0.62, 0.77, 1.0}, {0.33, 0.46, 0.92}, {0.45, 0.62, 1.0},
                                16, 0.95, 0, 0.55, 9, 0.3, 404};
    return look;
}

const Gas_Look &Banded_Giant_Look()
{
    static const Gas_Look look{BANDED_GIANT_BANDS, 6, 11.0, 0.22, 0.12, 0.3, -0.45, 0.12,
                               {0.75, 0.3, 0.15}, {0.95, 0.75, 0.5}, 9000};
    return look;
}

const Gas_Look &Ringed_Giant_Look()
{
    static const Gas_Look look{RINGED_GIANT_BANDS, 5, 8.0, 0.15, -0.05, 0, 0, 0,
                               {0, 0, 0}, {0.8, 0.9, 0.8}, 10000};
    return look;
}

const Rocky_Look &Terran_Look()
{
    static const Rocky_Look look{Terran_Surface, {0.45, 0.7, 1.0}, 0.85, 0.06, 0.35, 0.9, nullptr, 0, 11000};
    return look;
}

const Rocky_Look &Scorched_Look()
{
    static Crater craters[SCORCHED_CRATER_COUNT];
    static const Rocky_Look look = [] {
        Make_Craters(craters, SCORCHED_CRATER_COUNT, 12012);
        return Rocky_Look{Scorched_Surface, {0.85, 0.5, 0.3}, 0.35, 0.9, 0.2, 2.3,
                          craters, SCORCHED_CRATER_COUNT, 12000};
    }();
    return look;
}

Layer Paint_Icon(int kind, int size)
{
    const int f = 4;
    Layer big = Make_Layer(size * f, size * f);
    double c = size * f / 2.0;
    double s = f;  // one icon pixel
    switch (kind) {
    case 0:
        Paint_Star(big, c, c, 3.6 * s, 9.4 * s, Yellow_Star_Look());
        break;
    case 1:
        Paint_Star(big, c, c, 5.6 * s, 9.4 * s, Red_Giant_Look());
        break;
    case 2:
        Paint_Black_Hole(big, c, c, 2.5 * s, BLACK_HOLE_SEED);
        break;
    case 3:
        Paint_Gas_Giant(big, c, c, 7.6 * s, Vec3{-0.7, -0.3, 0.65}, Banded_Giant_Look());
        break;
    case 4:
        Paint_Ringed_Giant(big, c, c, 4.6 * s, 8.9 * s, Vec3{-0.7, -0.3, 0.65}, Ringed_Giant_Look(), RING_SEED);
        break;
    case 5:
        Paint_Rocky(big, c, c, 7.2 * s, Vec3{-0.7, -0.3, 0.65}, Terran_Look());
        break;
    case 6:
        Paint_Rocky(big, c, c, 7.2 * s, Vec3{0.7, -0.3, 0.65}, Scorched_Look());
        break;
    default:
        Paint_Star(big, c, c, 4.2 * s, 8.9 * s, Blue_Giant_Look());
        break;
    }
    return Downsample(big, f);
}

Layer Paint_Arrow(int w, int h, Rgb fill, Rgb edge)
{
    const int f = 4;
    Layer big = Make_Layer(w * f, h * f);
    double cy = h * f / 2.0;
    // An arrowhead: the point at the left, two barbs at the right and a notch
    // between them, so its heading reads at a glance.
    double outer[8] = {0.6 * f, cy, (w - 0.6) * f, 0.5 * f, (w - 3.6) * f, cy, (w - 0.6) * f, (h - 0.5) * f};
    Fill_Polygon(big, outer, 4, edge);
    double inset = 1.3 * f;
    double inner[8] = {0.6 * f + inset * 1.9, cy, (w - 0.6) * f - inset * 1.2, 0.5 * f + inset * 1.4,
                       (w - 3.6) * f - inset * 0.6, cy, (w - 0.6) * f - inset * 1.2, (h - 0.5) * f - inset * 1.4};
    Fill_Polygon(big, inner, 4, fill);
    return Downsample(big, f);
}
