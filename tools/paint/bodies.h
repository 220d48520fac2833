// The bodies painted at any size: stars with their glow, the black hole and
// its disc, banded and ringed gas giants and rocky worlds, each from a look
// that names its colours and its character.
#pragma once

#include <cstdint>

#include "canvas.h"

struct Vec3 {
    double x, y, z;
};

struct Star_Look {
    Rgb core, mid, limb;   // the disc from its middle out to its edge
    Rgb glow;              // the halo's colour
    double glow_len;       // pixels over which the halo falls to a third
    double glow_strength;  // halo at the limb
    double spots;          // how dark the spots are, 0 for none
    double spikes;         // strength of the four-armed glint, 0 for none
    double cell_scale;     // size of the surface cells (larger: finer)
    double mottle;         // how strongly the cells show
    uint32_t seed;
};
// A star of radius R centred at (cx, cy); its glow reaches 0 at `reach`.
void Paint_Star(Layer &l, double cx, double cy, double R, double reach, const Star_Look &k);

// A black hole whose dark core has radius R; its disc reaches 3.4 R.
void Paint_Black_Hole(Layer &l, double cx, double cy, double R, uint32_t seed);

struct Gas_Look {
    const Rgb *bands;      // the band colours, from one pole's side to the other's
    int band_count;
    double band_freq;      // how many bands cross the disc
    double turbulence;     // how far the bands wander
    double tilt;           // the bands' slant, in radians
    double storm_lat, storm_lon, storm_size;  // size 0: no storm
    Rgb storm;             // the storm's colour
    Rgb haze;              // the bright haze off the lit limb
    uint32_t seed;
};
Rgb Gas_Surface(double nx, double ny, double nz, const Gas_Look &k);
// Light directions point toward the light, with y down the screen and z
// toward the viewer.
void Paint_Gas_Giant(Layer &l, double cx, double cy, double R, Vec3 light, const Gas_Look &k);
// The ringed giant: the ring's outer edge lies `ring_out` to either side.
void Paint_Ringed_Giant(Layer &l, double cx, double cy, double R, double ring_out, Vec3 light,
                        const Gas_Look &k, uint32_t ring_seed);

struct Crater {
    double x, y, z, r, depth;
};
void Make_Craters(Crater *out, int count, uint32_t seed);

struct Surface_Sample {
    Rgb colour;
    Rgb glow;       // light of its own
    double wet;     // how much it shines like water
    double height;  // for the bumps
};
struct Rocky_Look;
using Surface_Fn = Surface_Sample (*)(Vec3 p, const Rocky_Look &k);
struct Rocky_Look {
    Surface_Fn surface;    // the world's ground at a point of the unit sphere
    Rgb air;               // the atmosphere's colour at the limb
    double air_strength;
    double bump;           // how strongly the ground's height shades it
    double tilt, spin;     // the world's axis and its turn, in radians
    const Crater *craters;
    int crater_count;
    uint32_t seed;
};
Surface_Sample Terran_Surface(Vec3 p, const Rocky_Look &k);
Surface_Sample Scorched_Surface(Vec3 p, const Rocky_Look &k);
void Paint_Rocky(Layer &l, double cx, double cy, double R, Vec3 light, const Rocky_Look &k);
