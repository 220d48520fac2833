// What the artwork painter's pieces share: the bodies painted at any size,
// the font, and one routine per file of the game's data.
#pragma once

#include "canvas.h"

struct Vec3 {
    double x, y, z;
};

// ---- bodies.cpp -----------------------------------------------------------

struct Star_Look {
    Rgb core, mid, limb, glow;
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
    const Rgb *bands;
    int band_count;
    double band_freq, turbulence, tilt;
    double storm_lat, storm_lon, storm_size;  // size 0: no storm
    Rgb storm, haze;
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
    Surface_Fn surface;
    Rgb air;
    double air_strength;
    double bump;
    double tilt, spin;
    const Crater *craters;
    int crater_count;
    uint32_t seed;
};
Surface_Sample Terran_Surface(Vec3 p, const Rocky_Look &k);
Surface_Sample Scorched_Surface(Vec3 p, const Rocky_Look &k);
void Paint_Rocky(Layer &l, double cx, double cy, double R, Vec3 light, const Rocky_Look &k);

// The looks of the system's bodies, shared by their big pictures and their
// radar icons so the icons are true miniatures.
const Star_Look &Yellow_Star_Look();
const Star_Look &Red_Giant_Look();
const Star_Look &Blue_Giant_Look();
const Gas_Look &Banded_Giant_Look();
const Gas_Look &Ringed_Giant_Look();
const Rocky_Look &Terran_Look();
const Rocky_Look &Scorched_Look();
constexpr Vec3 LIGHT_FROM_LEFT{-0.85, -0.3, 0.45};
constexpr Vec3 LIGHT_FROM_RIGHT{0.85, -0.25, 0.45};
constexpr uint32_t BLACK_HOLE_SEED = 8008;
constexpr uint32_t RING_SEED = 1010;

// The radar icons, each painted at four times its size and filtered down.
// Kinds follow the radar sheet: 0 yellow star, 1 red giant, 2 black hole,
// 3 banded giant, 4 ringed giant, 5 terran, 6 scorched, 7 blue giant.
Layer Paint_Icon(int kind, int size);
// The map arrow and the small ship marks, nose toward -x.
Layer Paint_Arrow(int w, int h, Rgb fill, Rgb edge);

// ---- font.cpp -------------------------------------------------------------

// The font's grid sheet (8 bits: 0 clear, 1 ink, 255 between cells), or null
// if a glyph in the table is malformed.
BITMAP *Paint_Font_Sheet();
void Font_Palette(PALETTE pal);

// ---- one routine per data file, each returning 0 on success ---------------

int Save_Font(const char *dir, FONT **made);
int Save_Gui_Sheet(const char *dir, FONT *f);
int Save_Ship_Sheet(const char *dir);
int Save_Star_Sheet(const char *dir);
int Save_Wallpaper(const char *dir);
int Save_Gas_Giant_Sheet(const char *dir);
int Save_Rocky_Sheet(const char *dir);
int Save_Info_Bracket(const char *dir);
int Save_Logos(const char *dir);
int Save_Radar_Sheet(const char *dir);
// The desktop's icons into `dir`: hicolor/SIZExSIZE/apps/vasteron.png for
// each size of the icon theme, and vasteron.xpm for the window.
int Save_Desktop_Icons(const char *dir);

// The game's emblem (a ringed world cut by a chevron) into a layer, centred
// at (cx, cy) with outer radius R; used by the game logo and the desktop icons.
void Paint_Emblem(Layer &l, double cx, double cy, double R);

// A full path in `dir`.
const char *Path_In(const char *dir, const char *name);
// Writes a 24-bit sheet as a BMP; 0 on success, with a message otherwise.
int Save_Sheet(BITMAP *sheet, const char *dir, const char *name);
// A fresh 24-bit sheet filled with the mask colour.
BITMAP *Mask_Sheet(int w, int h);
