// The looks of the system's bodies, shared by their big pictures and the
// radar icons, and the icons themselves: the same painting at a few pixels
// across, filtered down from four times the size.
#include "looks.h"

#include <cmath>

#include "artwork/sprite_atlas.h"

namespace {

// A look keeps only a pointer to its bands, so this table must live as long as the program, and
// band_count must match its length.
const Rgb BANDED_GIANT_BANDS[6] = {
    {0.55, 0.3, 0.16}, {0.78, 0.52, 0.3}, {0.93, 0.8, 0.6}, {0.86, 0.65, 0.42}, {0.66, 0.4, 0.24}, {0.96, 0.9, 0.76},
};
const Rgb RINGED_GIANT_BANDS[5] = {
    {0.6, 0.6, 0.5}, {0.8, 0.76, 0.58}, {0.9, 0.86, 0.7}, {0.68, 0.72, 0.62}, {0.94, 0.9, 0.78},
};

// Sizes the crater array and sets crater_count too, so the painter is never told of more craters
// than there are.
constexpr int SCORCHED_CRATER_COUNT = 90;

// Each look is written out field by field, so a reader sees what every
// number does; the fields left out are 0.

Star_Look Yellow_Star()
{
    Star_Look k{};
    k.core = {1.0, 0.95, 0.7};
    k.mid = {1.0, 0.8, 0.32};
    k.limb = {0.92, 0.45, 0.08};
    k.glow = {1.0, 0.7, 0.25};
    // Measured in pixels of the canvas being painted, not in star radii: on an icon's fourfold
    // canvas 16 comes to 4 finished pixels.
    k.glow_len = 16;
    k.glow_strength = 0.9;
    k.spots = 0.6;
    k.cell_scale = 12;
    k.mottle = 0.35;
    k.seed = 101;
    return k;
}

Star_Look Red_Giant()
{
    Star_Look k{};
    k.core = {1.0, 0.7, 0.42};
    k.mid = {0.92, 0.33, 0.12};
    k.limb = {0.5, 0.07, 0.03};
    k.glow = {1.0, 0.28, 0.08};
    k.glow_len = 8;
    k.glow_strength = 0.8;
    // A larger scale gives finer cells, so this star has the coarsest surface of the three, and
    // the strongest mottling.
    k.cell_scale = 4.5;
    k.mottle = 0.75;
    k.seed = 303;
    return k;
}

Star_Look Blue_Giant()
{
    Star_Look k{};
    k.core = {0.92, 0.96, 1.0};
    k.mid = {0.62, 0.77, 1.0};
    k.limb = {0.33, 0.46, 0.92};
    k.glow = {0.45, 0.62, 1.0};
    k.glow_len = 16;
    k.glow_strength = 0.95;
    k.spikes = 0.55;
    k.cell_scale = 9;
    k.mottle = 0.3;
    k.seed = 404;
    return k;
}

Gas_Look Banded_Giant()
{
    Gas_Look k{};
    k.bands = BANDED_GIANT_BANDS;
    k.band_count = 6;
    k.band_freq = 11.0;
    k.turbulence = 0.22;
    k.tilt = 0.12;
    k.storm_lat = 0.3;
    k.storm_lon = -0.45;
    // A size above 0 is what turns the storm on; the ringed giant leaves it at 0 and has none.
    k.storm_size = 0.12;
    k.storm = {0.75, 0.3, 0.15};
    k.haze = {0.95, 0.75, 0.5};
    k.seed = 9000;
    return k;
}

Gas_Look Ringed_Giant()
{
    Gas_Look k{};
    k.bands = RINGED_GIANT_BANDS;
    k.band_count = 5;
    k.band_freq = 8.0;
    k.turbulence = 0.15;
    k.tilt = -0.05;
    k.haze = {0.8, 0.9, 0.8};
    k.seed = 10000;
    return k;
}

Rocky_Look Terran()
{
    Rocky_Look k{};
    k.surface = Terran_Surface;
    k.air = {0.45, 0.7, 1.0};
    k.air_strength = 0.85;
    k.bump = 0.06;
    k.tilt = 0.35;
    k.spin = 0.9;
    k.seed = 11000;
    return k;
}

// The look stores the `craters` pointer without copying, so the array must hold
// SCORCHED_CRATER_COUNT entries and outlive the look.
Rocky_Look Scorched(const Crater *craters)
{
    Rocky_Look k{};
    k.surface = Scorched_Surface;
    k.air = {0.85, 0.5, 0.3};
    k.air_strength = 0.35;
    k.bump = 0.9;
    k.tilt = 0.2;
    k.spin = 2.3;
    k.craters = craters;
    k.crater_count = SCORCHED_CRATER_COUNT;
    k.seed = 12000;
    return k;
}

}  // namespace

const Star_Look &Yellow_Star_Look()
{
    // Built on the first call and kept, so every caller shares one unchanging look.
    static const Star_Look look = Yellow_Star();
    return look;
}

const Star_Look &Red_Giant_Look()
{
    static const Star_Look look = Red_Giant();
    return look;
}

const Star_Look &Blue_Giant_Look()
{
    static const Star_Look look = Blue_Giant();
    return look;
}

const Gas_Look &Banded_Giant_Look()
{
    static const Gas_Look look = Banded_Giant();
    return look;
}

const Gas_Look &Ringed_Giant_Look()
{
    static const Gas_Look look = Ringed_Giant();
    return look;
}

const Rocky_Look &Terran_Look()
{
    static const Rocky_Look look = Terran();
    return look;
}

const Rocky_Look &Scorched_Look()
{
    // Static because the look points into it. The craters are made inside the look's own
    // initialiser, so they are filled once, before any caller can see the look.
    static Crater craters[SCORCHED_CRATER_COUNT];
    static const Rocky_Look look = [] {
        Make_Craters(craters, SCORCHED_CRATER_COUNT, 12012);
        return Scorched(craters);
    }();
    return look;
}

Layer Paint_Icon(Icon_Kind kind, int size)
{
    const int f = 4;
    Layer big = Make_Layer(size * f, size * f);
    double c = size * f / 2.0;
    // Radii below are in finished icon pixels and do not follow `size`: a larger icon gets more
    // margin, not a larger body. The yellow star's 3.6 becomes 14.4 on the canvas and 3.6 again
    // after filtering.
    double s = f;  // one icon pixel
    switch (kind) {
    case ICON_YELLOW_STAR:
        Paint_Star(big, c, c, 3.6 * s, 9.4 * s, Yellow_Star_Look());
        break;
    case ICON_RED_GIANT:
        Paint_Star(big, c, c, 5.6 * s, 9.4 * s, Red_Giant_Look());
        break;
    case ICON_BLACK_HOLE:
        // The disc reaches 3.4 radii, so 2.5 gives 8.5 icon pixels to either side.
        Paint_Black_Hole(big, c, c, 2.5 * s, BLACK_HOLE_SEED);
        break;
    case ICON_BANDED_GIANT:
        Paint_Gas_Giant(big, c, c, 7.6 * s, Vec3{-0.7, -0.3, 0.65}, Banded_Giant_Look());
        break;
    case ICON_RINGED_GIANT:
        Paint_Ringed_Giant(big, c, c, 4.6 * s, 8.9 * s, Vec3{-0.7, -0.3, 0.65}, Ringed_Giant_Look(), RING_SEED);
        break;
    case ICON_TERRAN:
        Paint_Rocky(big, c, c, 7.2 * s, Vec3{-0.7, -0.3, 0.65}, Terran_Look());
        break;
    case ICON_SCORCHED:
        // Light x is positive here, so this world is lit from the right, unlike the other planets.
        Paint_Rocky(big, c, c, 7.2 * s, Vec3{0.7, -0.3, 0.65}, Scorched_Look());
        break;
    case ICON_BLUE_GIANT:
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
    // The whole shape goes down in the edge colour first; the smaller one painted over it leaves a
    // border.
    Fill_Polygon(big, outer, 4, edge);
    double inset = 1.3 * f;
    // Sharper corners need a larger shift to keep the border even, hence the factors. With w = 10
    // and h = 8, in finished pixels, the tip moves from 0.6 to 3.07, the notch from 6.4 to 5.62
    // and the upper barb from (9.4, 0.5) to (7.84, 2.32). Below about 7.5 wide the notch would
    // pass the tip.
    double inner[8] = {0.6 * f + inset * 1.9, cy, (w - 0.6) * f - inset * 1.2, 0.5 * f + inset * 1.4,
                       (w - 3.6) * f - inset * 0.6, cy, (w - 0.6) * f - inset * 1.2, (h - 0.5) * f - inset * 1.4};
    Fill_Polygon(big, inner, 4, fill);
    return Downsample(big, f);
}

Layer Paint_Map_Arrow()
{
    // The size comes from the atlas, so the arrow fits its place on the sheet if that rectangle
    // changes.
    const Sprite_Rect &arrow = SPRITE_ATLAS[RECT_ZOOM_SHIP_ICON];
    return Paint_Arrow(arrow.w, arrow.h, Rgb{0.55, 1.0, 0.7}, Rgb{0.08, 0.4, 0.22});
}
