// The painter's easel: float layers with coverage, a seeded random source,
// value noise, anti-aliased shapes, and the step that puts a layer onto a
// sheet with the pink mask colour wherever nothing was painted.
#pragma once

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

struct Rgb {
    double r, g, b;
};

// One pixel, premultiplied: r, g, b are already scaled by the coverage a, so
// a half-covered edge is the colour blended against black.
struct Px {
    double r, g, b, a;
};

struct Layer {
    int w, h;
    std::vector<Px> px;
    Px &at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    const Px &at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Layer Make_Layer(int w, int h);

// Paints a colour at coverage a over what is there.
void Over(Layer &l, int x, int y, Rgb c, double a);
// Adds light (a glow): brightens and makes the pixel more opaque.
void Glow(Layer &l, int x, int y, Rgb c, double strength);
// Lays layer `src` with its top-left at (x, y) of `dst`, over it.
void Over_Layer(Layer &dst, const Layer &src, int x, int y);
// Box-filters a layer painted at `factor` times the size down to its size.
Layer Downsample(const Layer &big, int factor);

// A disc's pixels: calls paint(x, y, dx, dy, d) for every pixel of the layer
// whose middle lies within `reach` of (cx, cy), with the middle's offset from
// there and its distance.
template <typename Paint>
void For_Each_Pixel_Within(Layer &l, double cx, double cy, double reach, Paint paint)
{
    // The square round the disc, a pixel wider each way, within the layer.
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - reach)) - 1);
    const int x1 = std::min(l.w - 1, static_cast<int>(std::ceil(cx + reach)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)) - 1);
    const int y1 = std::min(l.h - 1, static_cast<int>(std::ceil(cy + reach)) + 1);
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy);
            if (d <= reach)
                paint(x, y, dx, dy, d);
        }
}

// The small random source every picture is seeded from (xorshift32).
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next();
    double Unit();                       // [0, 1)
    double Range(double lo, double hi);  // [lo, hi)
};

// Lattice value noise in [0, 1], smooth between the lattice points, and its
// fractal sums. The seed picks an independent field.
double Noise2(uint32_t seed, double x, double y);
double Noise3(uint32_t seed, double x, double y, double z);
double Fbm2(uint32_t seed, double x, double y, int octaves);
double Fbm3(uint32_t seed, double x, double y, double z, int octaves);

double Clamp01(double v);
double Smoothstep(double e0, double e1, double v);
double Mix(double a, double b, double t);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double k);
Rgb Add(Rgb a, Rgb b);
// Colour ramp through `n` stops evenly spaced over [0, 1].
Rgb Ramp(const Rgb *stops, int n, double t);

// Distance from (px, py) to the segment (ax, ay)-(bx, by).
double Segment_Distance(double px, double py, double ax, double ay, double bx, double by);

// A polygon filled with coverage from 4 x 4 samples per pixel.
void Fill_Polygon(Layer &l, const double *xy, int points, Rgb c, double alpha = 1.0);
// A rounded rectangle's coverage at pixel (x, y); corners of radius `r`.
double Rounded_Rect_Coverage(int x, int y, double x0, double y0, double x1, double y1, double r);
// A thick line with soft edges.
void Stroke(Layer &l, double ax, double ay, double bx, double by, double width, Rgb c, double alpha = 1.0);

// Writes a layer onto a 24-bit sheet at (x, y). Unpainted pixels become the
// mask colour. With `stipple`, the faint, partly covered tail of a glow is
// thinned out in an ordered pattern as it fades, so it ends softly over
// whatever lies behind; without, a pixel is solid from half coverage on. No
// painted pixel is ever exactly the mask colour.
void Put_Layer(BITMAP *sheet, const Layer &l, int x, int y, bool stipple = true);
// The packed 24-bit colour of an opaque pixel, nudged off the mask colour.
int Opaque_Colour(int r, int g, int b);

// Text in the game's own font, painted into a layer; returns the width.
int Text(Layer &l, FONT *f, int x, int y, Rgb c, const char *s, double alpha = 1.0);
// The same with a one-pixel dark shadow below and right of every stroke.
int Text_Shadowed(Layer &l, FONT *f, int x, int y, Rgb c, const char *s);
int Text_Width(FONT *f, const char *s);
