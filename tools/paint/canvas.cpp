// The painter's easel: layers, random source, noise, shapes and the step to
// the sheet.
#include "canvas.h"

#include <algorithm>
#include <cmath>

// Paints into float layers of premultiplied pixels and turns the result into 24-bit sheet pixels.
// Make_Layer starts a layer empty; Fill_Polygon, Stroke and Text work out a coverage per pixel and
// hand it to Over, while Glow adds light instead of covering. Colours may climb past 1 on the way,
// since they are clamped only when Put_Layer writes them out. The noise is repeatable because it
// keeps no state: Fbm2 and Fbm3 sum octaves of Noise3, which blends values that Lattice derives
// from the seed and the cell corners alone.
Layer Make_Layer(int w, int h)
{
    Layer l;
    l.w = w;
    l.h = h;
    l.px.assign(static_cast<size_t>(w) * h, Px{0, 0, 0, 0});
    return l;
}

// The colour comes in unscaled and is multiplied by its coverage here. Two coats at 0.5 on an
// empty pixel give coverage 0.5, then 0.75. Points off the layer are skipped, so shapes may
// overhang its edges.
void Over(Layer &l, int x, int y, Rgb c, double a)
{
    if (x < 0 || y < 0 || x >= l.w || y >= l.h || a <= 0)
        return;
    a = std::min(a, 1.0);
    Px &p = l.at(x, y);
    p.r = c.r * a + p.r * (1 - a);
    p.g = c.g * a + p.g * (1 - a);
    p.b = c.b * a + p.b * (1 - a);
    p.a = a + p.a * (1 - a);
}

void Glow(Layer &l, int x, int y, Rgb c, double strength)
{
    if (x < 0 || y < 0 || x >= l.w || y >= l.h || strength <= 0)
        return;
    // The colours are added without a ceiling, so overlapping glows keep their full sum; only the
    // coverage is held to 1.
    Px &p = l.at(x, y);
    p.r += c.r * strength;
    p.g += c.g * strength;
    p.b += c.b * strength;
    p.a = std::min(1.0, p.a + strength * (1 - p.a));
}

void Over_Layer(Layer &dst, const Layer &src, int ox, int oy)
{
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) {
            int dx = x + ox, dy = y + oy;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h)
                continue;
            const Px &s = src.at(x, y);
            Px &d = dst.at(dx, dy);
            // The source is already premultiplied, so its colour is not multiplied by s.a again;
            // doing so would darken soft edges.
            d.r = s.r + d.r * (1 - s.a);
            d.g = s.g + d.g * (1 - s.a);
            d.b = s.b + d.b * (1 - s.a);
            d.a = s.a + d.a * (1 - s.a);
        }
}

Layer Downsample(const Layer &big, int f)
{
    // The division drops any remainder: a width of 10 with f = 4 gives 2 columns, and the last 2
    // source columns are never read.
    Layer l = Make_Layer(big.w / f, big.h / f);
    double n = f * f;
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            Px sum{0, 0, 0, 0};
            for (int j = 0; j < f; j++)
                for (int i = 0; i < f; i++) {
                    const Px &p = big.at(x * f + i, y * f + j);
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                    sum.a += p.a;
                }
            // Averaging premultiplied values weights each colour by its coverage, so empty pixels
            // add no colour of their own.
            l.at(x, y) = Px{sum.r / n, sum.g / n, sum.b / n, sum.a / n};
        }
    return l;
}

// Zero would map to itself for ever, which is why the constructor replaces a zero seed.
uint32_t Rng::Next()
{
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

double Rng::Unit()
{
    // The top 24 bits over 2^24: the largest result is 16777215 / 16777216, so 1 is never reached.
    return (Next() >> 8) * (1.0 / 16777216.0);
}

double Rng::Range(double lo, double hi)
{
    return lo + (hi - lo) * Unit();
}

namespace {

// The value at one lattice point: the seed and the point run through a few
// xorshift rounds, so neighbouring points are unrelated.
double Lattice(uint32_t seed, int x, int y, int z)
{
    // Unsigned arithmetic wraps, so negative coordinates hash as well as positive ones. The first
    // two draws are thrown away to stir the bits further.
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du ^ static_cast<uint32_t>(z) * 0x27D4EB2Fu;
    Rng r(h);
    r.Next();
    r.Next();
    return r.Unit();
}

double Fade(double t)
{
    return t * t * (3 - 2 * t);
}

}  // namespace

double Noise2(uint32_t seed, double x, double y)
{
    // At z = 0 the blend along z has weight 0, so only the lattice plane at 0 counts.
    return Noise3(seed, x, y, 0.0);
}

double Noise3(uint32_t seed, double x, double y, double z)
{
    // Floor, not a plain cast, keeps the cells even across zero: -0.25 lies in cell -1 at 0.75,
    // where a cast would give cell 0 and a negative fraction.
    double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    double tx = Fade(x - fx), ty = Fade(y - fy), tz = Fade(z - fz);
    double c[2][2][2];
    for (int k = 0; k < 2; k++)
        for (int j = 0; j < 2; j++)
            for (int i = 0; i < 2; i++)
                c[k][j][i] = Lattice(seed, ix + i, iy + j, iz + k);
    double v[2];
    for (int k = 0; k < 2; k++) {
        double a = Mix(c[k][0][0], c[k][0][1], tx);
        double b = Mix(c[k][1][0], c[k][1][1], tx);
        v[k] = Mix(a, b, ty);
    }
    return Mix(v[0], v[1], tz);
}

double Fbm2(uint32_t seed, double x, double y, int octaves)
{
    // Starts halfway between two lattice planes, so the first octave averages both; this is not a
    // sum of Noise2 fields.
    return Fbm3(seed, x, y, 0.5, octaves);
}

double Fbm3(uint32_t seed, double x, double y, double z, int octaves)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; o++) {
        // Each octave has its own seed, and the uneven factor and offsets below keep the lattices
        // of successive octaves from lining up.
        sum += amp * Noise3(seed + 101u * o, x, y, z);
        norm += amp;
        amp *= 0.5;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.3;
        z = z * 2.03 + 11.7;
    }
    // Dividing by the summed weights (0.9375 for 4 octaves) keeps the result in the range of a
    // single octave. It needs at least one octave, or this is 0 / 0.
    return sum / norm;
}

double Clamp01(double v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// The edges must differ. With e0 above e1 the step falls instead of rising. Smoothstep(0.04, 0.12,
// 0.06) has t = 0.25 and gives about 0.156.
double Smoothstep(double e0, double e1, double v)
{
    double t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// t is not clamped here, so values outside 0 to 1 run on past a or b.
double Mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

Rgb Mix(Rgb a, Rgb b, double t)
{
    return Rgb{Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}

Rgb Scale(Rgb c, double k)
{
    return Rgb{c.r * k, c.g * k, c.b * k};
}

Rgb Add(Rgb a, Rgb b)
{
    return Rgb{a.r + b.r, a.g + b.g, a.b + b.b};
}

Rgb Ramp(const Rgb *stops, int n, double t)
{
    t = Clamp01(t) * (n - 1);
    // Needs at least two stops. The cap lets t = 1 blend fully to the last stop rather than read
    // past it: with 3 stops, t becomes 2, i stays 1 and the fraction is 1.
    int i = std::min(static_cast<int>(t), n - 2);
    return Mix(stops[i], stops[i + 1], t - i);
}

double Segment_Distance(double px, double py, double ax, double ay, double bx, double by)
{
    double vx = bx - ax, vy = by - ay;
    double len2 = vx * vx + vy * vy;
    // The projection is clamped to the segment, so beyond an end the distance is to that end
    // point. A segment of no length counts as a point.
    double t = len2 > 0 ? Clamp01(((px - ax) * vx + (py - ay) * vy) / len2) : 0;
    double dx = px - (ax + t * vx), dy = py - (ay + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

namespace {

// Even-odd rule: each edge crossed to the right of the point flips the answer, so doubly enclosed
// areas count as outside.
bool Inside_Polygon(const double *xy, int n, double x, double y)
{
    bool in = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        // The first test holds only when the ends lie on different sides of y, so level edges are
        // skipped before the division by yj - yi.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            in = !in;
    }
    return in;
}

}  // namespace

void Fill_Polygon(Layer &l, const double *xy, int n, Rgb c, double alpha)
{
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int i = 0; i < n; i++) {
        x0 = std::min(x0, xy[2 * i]);
        x1 = std::max(x1, xy[2 * i]);
        y0 = std::min(y0, xy[2 * i + 1]);
        y1 = std::max(y1, xy[2 * i + 1]);
    }
    for (int y = std::max(0, static_cast<int>(y0) - 1); y <= std::min(l.h - 1, static_cast<int>(y1) + 1); y++)
        for (int x = std::max(0, static_cast<int>(x0) - 1); x <= std::min(l.w - 1, static_cast<int>(x1) + 1); x++) {
            int hits = 0;
            for (int j = 0; j < 4; j++)
                for (int i = 0; i < 4; i++)
                    hits += Inside_Polygon(xy, n, x + (i + 0.5) / 4, y + (j + 0.5) / 4);
            // 4 hits out of 16 paint at a quarter of alpha; with 0 hits Over does nothing.
            Over(l, x, y, c, alpha * hits / 16.0);
        }
}

double Rounded_Rect_Coverage(int x, int y, double x0, double y0, double x1, double y1, double r)
{
    // Signed distance from the pixel's centre to the rounded rectangle whose
    // outer pixel edges are x0..x1+1, y0..y1+1.
    double cx = x + 0.5, cy = y + 0.5;
    double hx = (x1 + 1 - x0) / 2, hy = (y1 + 1 - y0) / 2;
    double mx = x0 + hx, my = y0 + hy;
    // Offsets from the inner rectangle, shrunk by r. With x0 = 10 and x1 = 19, away from the
    // corners, pixel 10 ends at d = -0.5 and full coverage, pixel 9 at d = 0.5 and none.
    double qx = std::fabs(cx - mx) - (hx - r), qy = std::fabs(cy - my) - (hy - r);
    double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    double d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
    return Clamp01(0.5 - d);
}

void Stroke(Layer &l, double ax, double ay, double bx, double by, double width, Rgb c, double alpha)
{
    int x0 = static_cast<int>(std::floor(std::min(ax, bx) - width)) - 1;
    int x1 = static_cast<int>(std::ceil(std::max(ax, bx) + width)) + 1;
    int y0 = static_cast<int>(std::floor(std::min(ay, by) - width)) - 1;
    int y1 = static_cast<int>(std::ceil(std::max(ay, by) + width)) + 1;
    for (int y = std::max(0, y0); y <= std::min(l.h - 1, y1); y++)
        for (int x = std::max(0, x0); x <= std::min(l.w - 1, x1); x++) {
            double d = Segment_Distance(x + 0.5, y + 0.5, ax, ay, bx, by);
            // The edge fades over one pixel: at width 3, a distance of 1 is full, 1.5 is half and
            // 2 is nothing. Distance to the segment also rounds the ends.
            Over(l, x, y, c, alpha * Clamp01(width / 2 - d + 0.5));
        }
}

int Opaque_Colour(int r, int g, int b)
{
    if (r == 255 && g == 0 && b == 255)
        g = 1;
    return makecol24(r, g, b);
}

void Put_Layer(BITMAP *sheet, const Layer &l, int ox, int oy, bool stipple)
{
    // The faint tail of a glow cannot be mixed with what lies behind it, and
    // painted solid it would hide the haze and the stars under a dark disc.
    // So below a certain brightness the tail is stippled: an ordered pattern
    // leaves more and more of it see-through as it fades.
    static constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    constexpr double SOLID = 16;  // from this brightness on a glow is solid
    const int mask = bitmap_mask_color(sheet);
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            const Px &p = l.at(x, y);
            double r = Clamp01(p.r) * 255, g = Clamp01(p.g) * 255, b = Clamp01(p.b) * 255;
            double m = std::max(r, std::max(g, b));
            bool see_through = p.a < 1.0 / 255;
            if (see_through) {
                // nothing painted here
            } else if (!stipple) {
                // Only pixels that are both under half covered and nearly black are dropped; a
                // brighter one is drawn even at low coverage.
                see_through = p.a < 0.5 && m < 3;
            } else if (p.a < 0.3 && m < SOLID) {
                // Brightness 2 or less drops every pixel. At 9, t is 0.5, so 8 of each 16 stay.
                double t = (m - 2) / (SOLID - 2);
                // The pattern follows sheet coordinates, so it does not depend on where the layer
                // is placed.
                int sx = ox + x, sy = oy + y;
                see_through = (BAYER[sy & 3][sx & 3] + 0.5) / 16 >= t;
                // The pixels that stay carry the light of those left out.
                double k = SOLID / std::max(m, 1.0);
                // One factor for all three channels keeps the hue and lifts the brightest to 16.
                // At brightness 9, half the pixels at 16 average 8, close to the original.
                r *= k;
                g *= k;
                b *= k;
            }
            if (see_through)
                putpixel(sheet, ox + x, oy + y, mask);
            else
                putpixel(sheet, ox + x, oy + y,
                         Opaque_Colour(static_cast<int>(std::lround(std::min(r, 255.0))),
                                       static_cast<int>(std::lround(std::min(g, 255.0))),
                                       static_cast<int>(std::lround(std::min(b, 255.0)))));
        }
}

int Text_Width(FONT *f, const char *s)
{
    return text_length(f, s);
}

int Text(Layer &l, FONT *f, int x, int y, Rgb c, const char *s, double alpha)
{
    int w = text_length(f, s), h = text_height(f);
    if (w <= 0)
        return 0;
    BITMAP *tmp = create_bitmap_ex(24, w, h);
    clear_to_color(tmp, 0);
    // White on black serves only as a stencil; the background of -1 leaves the cleared pixels
    // alone, and the real colour comes from c below.
    textout_ex(tmp, f, s, 0, 0, makecol24(255, 255, 255), -1);
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (getpixel(tmp, i, j) != 0)
                Over(l, x + i, y + j, c, alpha);
    destroy_bitmap(tmp);
    return w;
}

int Text_Shadowed(Layer &l, FONT *f, int x, int y, Rgb c, const char *s)
{
    // The shadow goes first so the text covers it. The returned width leaves out the shadow's
    // extra pixel.
    Text(l, f, x + 1, y + 1, Rgb{0.02, 0.02, 0.03}, s, 0.85);
    return Text(l, f, x, y, c, s);
}
