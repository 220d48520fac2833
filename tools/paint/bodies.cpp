// The bodies of the star system, painted at any size: stars with their glow,
// the black hole with its accretion disc, banded and ringed gas giants, the
// terran world and the scorched one, all lit from one side.
#include "bodies.h"

#include <algorithm>
#include <cmath>

#include "world/numbers.h"

namespace {

using Vec = Vec3;

Vec Norm(Vec v)
{
    double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return Vec{v.x / l, v.y / l, v.z / l};
}

double Dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A point of a sphere of radius R seen at pixel (x, y): its coverage and its
// outward normal (pushed onto the limb for the anti-aliased edge pixels).
struct Sphere_Sample {
    double cover;
    Vec n;
};

Sphere_Sample Sphere_At(int x, int y, double cx, double cy, double R)
{
    double dx = (x + 0.5 - cx) / R, dy = (y + 0.5 - cy) / R;
    double d = std::sqrt(dx * dx + dy * dy);
    Sphere_Sample s;
    s.cover = Clamp01(R * (1 - d) + 0.5);
    if (d >= 0.999) {
        double k = 0.999 / d;
        dx *= k;
        dy *= k;
        d = 0.999;
    }
    s.n = Vec{dx, dy, std::sqrt(1 - d * d)};
    return s;
}

// Day and night with a soft terminator, and a little light from the sky so
// the night side is not dead black.
double Daylight(Vec n, Vec light)
{
    double l = Dot(n, light);
    return Smoothstep(-0.12, 0.35, l) * (0.35 + 0.65 * Clamp01(l));
}

Vec Rotate_Y(Vec v, double a)
{
    double c = std::cos(a), s = std::sin(a);
    return Vec{c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

Vec Rotate_Z(Vec v, double a)
{
    double c = std::cos(a), s = std::sin(a);
    return Vec{c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

}  // namespace

void Paint_Star(Layer &l, double cx, double cy, double R, double reach, const Star_Look &k)
{
    Rgb ramp[3] = {k.limb, k.mid, k.core};
    For_Each_Pixel_Within(l, cx, cy, reach, [&](int x, int y, double dx, double dy, double d) {
        double window = 1 - Smoothstep(reach * 0.55, reach, d);
        double angle = std::atan2(dy, dx);

        // The glow: an exponential halo broken into faint streamers.
        double streamers = Fbm2(k.seed + 3, std::cos(angle) * 3 + 7, std::sin(angle) * 3 + 7, 4);
        double halo = k.glow_strength * std::exp(-std::max(0.0, d - R) / k.glow_len);
        halo *= 0.75 + 0.5 * streamers;
        // A wider, dimmer skirt so the glow fades into the dark slowly.
        halo += 0.25 * k.glow_strength * std::exp(-std::max(0.0, d - R) / (k.glow_len * 3));
        double spike = 0;
        if (k.spikes > 0) {
            for (int a = 0; a < 4; a++) {
                double t = a * PI / 4 + PI / 8;
                double along = dx * std::cos(t) + dy * std::sin(t);
                double across = -dx * std::sin(t) + dy * std::cos(t);
                double width = a % 2 ? 0.6 : 0.9;
                spike += std::exp(-across * across / (width * width)) *
                         std::exp(-std::fabs(along) / (reach * 0.3));
            }
            spike *= k.spikes;
        }
        double glow = (halo + spike) * window;

        Sphere_Sample s = Sphere_At(x, y, cx, cy, R);
        if (s.cover > 0) {
            Vec n = s.n;
            double mu = n.z;
            double cells = Fbm3(k.seed, n.x * k.cell_scale, n.y * k.cell_scale, n.z * k.cell_scale, 5);
            double bright = (0.5 + 0.45 * std::pow(mu, 0.5)) * (1 - k.mottle / 2 + k.mottle * cells);
            Rgb c = Scale(Ramp(ramp, 3, std::pow(mu, 0.8) * (0.75 + 0.3 * cells)), bright);
            if (k.spots > 0) {
                // A few round spots, each a dark core in a browner fringe.
                Rng r(k.seed + 9);
                for (int i = 0; i < 6; i++) {
                    double sz = r.Range(0.25, 0.95), a = r.Range(0, 2 * PI);
                    double sr = std::sqrt(1 - sz * sz);
                    double size = r.Range(0.035, 0.075);
                    double ddx = n.x - sr * std::cos(a), ddy = n.y - sr * std::sin(a), ddz = n.z - sz;
                    double q = std::sqrt(ddx * ddx + ddy * ddy + ddz * ddz) / size;
                    double fringe = 1 - Smoothstep(0.8, 1.0, q), core = 1 - Smoothstep(0.35, 0.5, q);
                    double dark = k.spots * (0.45 * fringe + 0.55 * core);
                    c = Rgb{c.r * (1 - 0.8 * dark), c.g * (1 - 0.95 * dark), c.b * (1 - dark)};
                }
            }
            Over(l, x, y, c, s.cover);
        }
        Glow(l, x, y, k.glow, glow * (1 - 0.7 * s.cover));
    });
}

void Paint_Black_Hole(Layer &l, double cx, double cy, double R, uint32_t seed)
{
    // R is the radius of the dark core; the disc reaches 3.4 R.
    const Rgb hot{1.0, 0.95, 0.82}, warm{1.0, 0.62, 0.2}, cool{0.55, 0.14, 0.05};
    const double tilt = 0.27;
    const double disc_in = 1.35 * R, disc_out = 3.4 * R;
    const double reach = disc_out + 0.25 * R;
    For_Each_Pixel_Within(l, cx, cy, reach + 2, [&](int x, int y, double dx, double dy, double d) {
        // The disc, seen nearly edge-on: streaks that wind inward, hotter
        // inside, brighter on the side turning toward us.
        double u = dx, v = dy / tilt;
        double rd = std::sqrt(u * u + v * v);
        double ang = std::atan2(v, u);
        double disc = 0;
        Rgb disc_colour{0, 0, 0};
        if (rd > disc_in * 0.9 && rd < disc_out) {
            double t = (rd - disc_in) / (disc_out - disc_in);
            double streak = Fbm2(seed, ang * 3 + rd / R * 2.2, rd / R * 4.5, 4);
            double fall = Smoothstep(disc_in * 0.9, disc_in * 1.1, rd) * (1 - Smoothstep(0.55, 1.0, t));
            double doppler = 1 + 0.55 * (-u / rd);
            disc = fall * (0.55 + 0.7 * streak) * doppler;
            disc_colour = t < 0.35 ? Mix(hot, warm, t / 0.35) : Mix(warm, cool, (t - 0.35) / 0.65);
        }
        bool behind = dy < 0;

        // The far side of the disc, bent over and under the core into a
        // bright ring, and the thin photon ring right at the edge.
        double ring = std::exp(-std::pow((d - 1.28 * R) / (0.28 * R), 2)) * (0.7 + 0.5 * std::fabs(dy) / std::max(d, 1e-6));
        double photon = std::exp(-std::pow((d - 1.06 * R) / (0.09 * R + 0.35), 2));
        double halo = 0.22 * std::exp(-std::max(0.0, d - R) / (0.9 * R)) * (1 - Smoothstep(reach * 0.75, reach, d));

        double core = Clamp01(R - d + 0.5);
        Over(l, x, y, Rgb{0, 0, 0}, core);
        Glow(l, x, y, warm, halo * (1 - core));
        Glow(l, x, y, Mix(warm, hot, 0.5), ring * (1 - core) * 0.9);
        Glow(l, x, y, hot, photon * 0.9);
        if (disc > 0) {
            // The near half passes in front of the core; the far half is
            // hidden where the core is.
            double seen = behind ? 1 - core : 1;
            Glow(l, x, y, disc_colour, disc * seen);
        }
    });
}

void Paint_Gas_Giant(Layer &l, double cx, double cy, double R, Vec3 light_dir, const Gas_Look &k)
{
    Vec light = Norm(light_dir);
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            Sphere_Sample s = Sphere_At(x, y, cx, cy, R);
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy) / R;
            if (s.cover > 0) {
                Rgb c = Gas_Surface(s.n.x, s.n.y, s.n.z, k);
                Vec n = s.n;
                double day = Daylight(n, light);
                double limb = 0.72 + 0.28 * std::pow(n.z, 0.5);
                c = Scale(c, 0.025 + 0.975 * day * limb);
                double rim = std::pow(1 - n.z, 3) * Clamp01(Dot(n, light) + 0.25);
                c = Add(c, Scale(k.haze, 0.55 * rim));
                Over(l, x, y, c, s.cover);
            }
            // A thin bright haze just off the lit limb.
            if (d > 0.98 && d < 1.0 + 3.5 / R) {
                Vec n{dx / (d * R), dy / (d * R), 0};
                double lit = Clamp01(Dot(n, light) * 1.2 + 0.15);
                double a = std::exp(-(d - 1) * R / 1.2) * lit * 0.5;
                Glow(l, x, y, k.haze, a * (1 - s.cover));
            }
        }
}

Rgb Gas_Surface(double nx, double ny, double nz, const Gas_Look &k)
{
    Vec p = Rotate_Z(Vec{nx, ny, nz}, k.tilt);
    double lat = p.y;
    double lon = std::atan2(p.x, p.z);
    double warp = Fbm3(k.seed, p.x * 2.5, p.y * 9, p.z * 2.5, 5) - 0.5;
    double fine = Fbm3(k.seed + 5, p.x * 4, p.y * 40, p.z * 4, 4) - 0.5;
    double band = Noise2(k.seed + 11, (lat + warp * k.turbulence) * k.band_freq + 3.3, 1.7);
    band = Clamp01(band + fine * 0.35);
    Rgb c = Ramp(k.bands, k.band_count, band);
    if (k.storm_size > 0) {
        double sx = (lon - k.storm_lon) * std::sqrt(std::max(0.0, 1 - lat * lat)) / (k.storm_size * 1.8);
        double sy = (lat - k.storm_lat) / k.storm_size;
        double r = std::sqrt(sx * sx + sy * sy);
        double swirl = Noise2(k.seed + 21, std::atan2(sy, sx) * 2 + r * 6, r * 3);
        double inside = 1 - Smoothstep(0.7, 1.0, r);
        double collar = std::exp(-std::pow((r - 1.0) / 0.18, 2)) * 0.5;
        c = Mix(c, Scale(k.storm, 0.85 + 0.3 * swirl), inside);
        c = Mix(c, k.bands[k.band_count - 1], collar);
    }
    return c;
}

namespace {

// The ringed giant's ring. Its plane is tipped toward us: its near half lies
// below the planet on screen, and a point at distance w from the planet along
// the plane shows w * RING_TILT rows below the centre, w * RING_LIFT nearer to us.
struct Ring {
    double inner, outer;
    uint32_t seed;
};
const double RING_TILT = 0.24, RING_LIFT = std::sqrt(1 - RING_TILT * RING_TILT);
const Vec RING_NORMAL{0, -RING_LIFT, RING_TILT};

// How much of the light the ring stops at distance rd from the planet's
// centre, in its plane: ringlets, two gaps and a faint inner ring.
double Ring_Density(const Ring &ring, double rd)
{
    if (rd < ring.inner || rd > ring.outer)
        return 0.0;
    double t = (rd - ring.inner) / (ring.outer - ring.inner);
    double ringlets = Fbm2(ring.seed, t * 38, 0.5, 4);
    double dens = 0.25 + 0.85 * ringlets;
    dens *= Smoothstep(0.0, 0.06, t) * (1 - Smoothstep(0.94, 1.0, t));
    dens *= 1 - 0.92 * std::exp(-std::pow((t - 0.64) / 0.025, 2));  // the wide gap
    dens *= 1 - 0.6 * std::exp(-std::pow((t - 0.86) / 0.012, 2));   // a narrow one
    dens *= t < 0.25 ? 0.5 + 2 * t : 1.0;                            // the faint inner ring
    return Clamp01(dens);
}

Rgb Ring_Colour(const Ring &ring, double rd)
{
    double t = (rd - ring.inner) / (ring.outer - ring.inner);
    const Rgb stops[4] = {{0.55, 0.5, 0.45}, {0.86, 0.8, 0.68}, {0.78, 0.7, 0.58}, {0.62, 0.6, 0.58}};
    double grain = Noise2(ring.seed + 3, t * 90, 0.3) * 0.15;
    return Scale(Ramp(stops, 4, t), 0.9 + grain);
}

// How deep a point in space lies in the shadow of a planet of radius R: by
// how near the ray toward the light passes the planet's centre, softened over
// a pixel or so at the edge.
double Shadow_Depth(Vec p, Vec light, double R)
{
    double b = Dot(p, light);
    if (b > 0)
        return 0.0;
    double pass = std::sqrt(std::max(0.0, Dot(p, p) - b * b));
    return 1 - Smoothstep(R - 1.2, R + 1.2, pass);
}

// The ring at a pixel (dx, dy) from the planet's centre: how dense, its
// colour in the planet's shadow, and how near to us it passes there.
struct Ring_Sample {
    double density;
    Rgb colour;
    double z;
};

Ring_Sample Sample_Ring(const Ring &ring, double dx, double dy, Vec light, double R)
{
    double w = dy / RING_TILT;
    double rd = std::sqrt(dx * dx + w * w);
    Ring_Sample sample{0, Rgb{0, 0, 0}, w * RING_LIFT};
    if (rd >= ring.inner - 1 && rd <= ring.outer + 1) {
        // Average a few samples across the pixel: the ring is thin on
        // screen and its ringlets would flicker otherwise.
        for (int j = 0; j < 4; j++) {
            double wy = (dy + (j - 1.5) / 4) / RING_TILT;
            double rr = std::sqrt(dx * dx + wy * wy);
            sample.density += Ring_Density(ring, rr) / 4;
        }
        sample.colour = Ring_Colour(ring, rd);
        double shade = 1 - 0.88 * Shadow_Depth(Vec{dx, dy, sample.z}, light, R);
        sample.colour = Scale(sample.colour, shade * 0.95);
    }
    return sample;
}

// The light the ring leaves on the planet's surface at normal n: follow the
// light from the surface point to the ring plane.
double Light_Past_The_Ring(const Ring &ring, Vec n, Vec light, double R)
{
    Vec p{n.x * R, n.y * R, n.z * R};
    double ln = Dot(light, RING_NORMAL);
    if (std::fabs(ln) <= 1e-6)
        return 1;
    double t = -Dot(p, RING_NORMAL) / ln;
    if (t <= 0)
        return 1;
    Vec hit{p.x + t * light.x, p.y + t * light.y, p.z + t * light.z};
    // In ring-plane terms the hit point's distance from the centre, measured
    // in the plane.
    double plane_w = hit.y * RING_TILT + hit.z * RING_LIFT;
    double hr = std::sqrt(hit.x * hit.x + plane_w * plane_w);
    return 1 - 0.7 * Ring_Density(ring, hr);
}

// The ringed giant's surface at normal n, lit, with the ring's shadow on it.
Rgb Ringed_Surface(const Ring &ring, Vec n, Vec light, double R, const Gas_Look &k)
{
    Rgb c = Gas_Surface(n.x, n.y, n.z, k);
    double day = Daylight(n, light);
    double limb = 0.72 + 0.28 * std::pow(n.z, 0.5);
    day *= Light_Past_The_Ring(ring, n, light, R);
    c = Scale(c, 0.025 + 0.975 * day * limb);
    double rim = std::pow(1 - n.z, 3) * Clamp01(Dot(n, light) + 0.25);
    return Add(c, Scale(k.haze, 0.5 * rim));
}

}  // namespace

void Paint_Ringed_Giant(Layer &l, double cx, double cy, double R, double ring_out, Vec3 light_dir,
                        const Gas_Look &k, uint32_t ring_seed)
{
    Vec light = Norm(light_dir);
    const Ring ring{ring_out * 0.6, ring_out, ring_seed};
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            Ring_Sample rs = Sample_Ring(ring, x + 0.5 - cx, y + 0.5 - cy, light, R);
            Sphere_Sample s = Sphere_At(x, y, cx, cy, R);
            // The ring passes in front of the planet where it is nearer to us.
            bool ring_in_front = rs.density > 0 && (s.cover <= 0 || rs.z > s.n.z * R);
            if (rs.density > 0 && !ring_in_front)
                Over(l, x, y, rs.colour, rs.density);
            if (s.cover > 0)
                Over(l, x, y, Ringed_Surface(ring, s.n, light, R, k), s.cover);
            if (ring_in_front)
                Over(l, x, y, rs.colour, rs.density);
        }
}

namespace {

double Crater_Height(Vec p, const Crater *craters, int count)
{
    double h = 0;
    for (int i = 0; i < count; i++) {
        const Crater &c = craters[i];
        double dx = p.x - c.x, dy = p.y - c.y, dz = p.z - c.z;
        double q = std::sqrt(dx * dx + dy * dy + dz * dz) / c.r;
        if (q > 1.8)
            continue;
        double bowl = q < 1 ? (q * q - 1) * c.depth : 0;
        double rim = 0.35 * c.depth * std::exp(-std::pow((q - 1) / 0.22, 2));
        double peak = c.r > 0.12 ? 0.5 * c.depth * std::exp(-std::pow(q / 0.16, 2)) : 0;
        h += bowl + rim + peak;
    }
    return h;
}

}  // namespace

void Paint_Rocky(Layer &l, double cx, double cy, double R, Vec3 light_dir, const Rocky_Look &k)
{
    Vec light = Norm(light_dir);
    const Vec half = Norm(Vec{light.x, light.y, light.z + 1});
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            Sphere_Sample s = Sphere_At(x, y, cx, cy, R);
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy) / R;
            if (s.cover > 0) {
                Vec n = s.n;
                Vec p = Rotate_Y(Rotate_Z(n, k.tilt), k.spin);
                Surface_Sample surf = k.surface(p, k);

                // Bumps: the height's slope tips the normal.
                Vec bent = n;
                if (k.bump > 0) {
                    const double e = 0.004;
                    auto height = [&](Vec q) { return k.surface(Norm(q), k).height; };
                    double hx = height(Vec{p.x + e, p.y, p.z}) - height(Vec{p.x - e, p.y, p.z});
                    double hy = height(Vec{p.x, p.y + e, p.z}) - height(Vec{p.x, p.y - e, p.z});
                    double hz = height(Vec{p.x, p.y, p.z + e}) - height(Vec{p.x, p.y, p.z - e});
                    Vec g{hx / (2 * e), hy / (2 * e), hz / (2 * e)};
                    double gn = Dot(g, p);
                    g = Vec{g.x - gn * p.x, g.y - gn * p.y, g.z - gn * p.z};
                    // Back from the planet's turned frame to the screen's.
                    g = Rotate_Z(Rotate_Y(g, -k.spin), -k.tilt);
                    bent = Norm(Vec{n.x - k.bump * g.x, n.y - k.bump * g.y, n.z - k.bump * g.z});
                }
                double day = Daylight(bent, light) * Smoothstep(-0.15, 0.1, Dot(n, light));
                double limb = 0.8 + 0.2 * n.z;
                Rgb c = Scale(surf.colour, 0.02 + 0.98 * day * limb);
                if (surf.wet > 0) {
                    double shine = std::pow(Clamp01(Dot(n, half)), 45) * 0.55 * surf.wet;
                    c = Add(c, Rgb{shine, shine, shine * 0.95});
                }
                // Emitted light (city lights, lava) shows on the night side.
                double night = 1 - Smoothstep(-0.2, 0.1, Dot(n, light));
                c = Add(c, Scale(surf.glow, 0.35 + 0.65 * night));
                double rim = std::pow(1 - n.z, 2.2) * Clamp01(Dot(n, light) + 0.35);
                c = Mix(c, k.air, Clamp01(rim * k.air_strength));
                Over(l, x, y, c, s.cover);
            }
            if (k.air_strength > 0 && d > 0.97 && d < 1.0 + 4.0 / R) {
                Vec n{dx / (d * R), dy / (d * R), 0};
                double lit = Clamp01(Dot(n, light) * 1.3 + 0.2);
                double a = std::exp(-(d - 1) * R / 1.4) * lit * 0.55 * k.air_strength;
                Glow(l, x, y, k.air, a * (1 - s.cover));
            }
        }
}

Surface_Sample Terran_Surface(Vec3 p, const Rocky_Look &k)
{
    Surface_Sample s{};
    double warp = Fbm3(k.seed + 1, p.x * 1.5, p.y * 1.5, p.z * 1.5, 3) - 0.5;
    double h = Fbm3(k.seed, p.x * 1.7 + warp, p.y * 1.7 + warp, p.z * 1.7 - warp, 6);
    double lat = std::fabs(p.y);
    const double sea = 0.5;
    Rgb ground;
    if (h < sea) {
        double depth = Clamp01((sea - h) / 0.18);
        ground = Mix(Rgb{0.1, 0.36, 0.62}, Rgb{0.03, 0.1, 0.32}, depth);
        s.wet = 1;
        s.height = sea;
    } else {
        double t = Clamp01((h - sea) / 0.2);
        const Rgb land[5] = {{0.78, 0.72, 0.5}, {0.2, 0.5, 0.17}, {0.13, 0.38, 0.12}, {0.45, 0.38, 0.22}, {0.55, 0.5, 0.45}};
        double dry = Fbm3(k.seed + 4, p.x * 3, p.y * 3, p.z * 3, 3);
        ground = Ramp(land, 5, t);
        ground = Mix(ground, Rgb{0.62, 0.52, 0.3}, Smoothstep(0.55, 0.7, dry) * (1 - lat) * 0.8);
        s.height = h;
        // Lights of the towns along the coasts and plains.
        double town = Noise3(k.seed + 7, p.x * 30, p.y * 30, p.z * 30);
        s.glow = Scale(Rgb{1.0, 0.75, 0.4}, 0.4 * Smoothstep(0.84, 0.93, town) * (1 - t));
    }
    double ice = Smoothstep(0.78, 0.86, lat + (Fbm3(k.seed + 2, p.x * 4, p.y * 4, p.z * 4, 3) - 0.5) * 0.2);
    ground = Mix(ground, Rgb{0.92, 0.95, 0.98}, ice);
    if (ice > 0.5) {
        s.wet = 0;
        s.glow = Rgb{0, 0, 0};
    }
    double cw = Fbm3(k.seed + 8, p.x * 2, p.y * 2, p.z * 2, 3);
    double clouds = Fbm3(k.seed + 9, p.x * 3 + cw * 2, p.y * 5 + cw, p.z * 3 - cw, 5);
    double cover = Smoothstep(0.45, 0.64, clouds);
    s.colour = Mix(ground, Rgb{0.95, 0.96, 0.98}, cover * 0.9);
    s.wet *= 1 - cover;
    s.glow = Scale(s.glow, 1 - cover);
    return s;
}

Surface_Sample Scorched_Surface(Vec3 p, const Rocky_Look &k)
{
    Surface_Sample s{};
    double base = Fbm3(k.seed, p.x * 2.2, p.y * 2.2, p.z * 2.2, 6);
    const Rgb rock[4] = {{0.16, 0.12, 0.11}, {0.42, 0.22, 0.12}, {0.62, 0.36, 0.18}, {0.74, 0.55, 0.34}};
    double crater = Crater_Height(p, k.craters, k.crater_count);
    s.height = crater + (base - 0.5) * 0.05;
    Rgb c = Ramp(rock, 4, Clamp01(base * 1.25 - 0.1));
    // Crater floors darker, fresh rims paler.
    c = Scale(c, 1 + Clamp01(crater * 6) * 0.35 - Clamp01(-crater * 5) * 0.3);
    // Glowing fissures where the crust has split.
    double ridge = 1 - std::fabs(2 * Fbm3(k.seed + 5, p.x * 2.2, p.y * 2.2, p.z * 2.2, 4) - 1);
    double crack = Smoothstep(0.955, 0.99, ridge) * Smoothstep(0.45, 0.6, base);
    s.glow = Scale(Rgb{1.0, 0.38, 0.06}, 0.3 * crack);
    s.colour = Mix(c, Rgb{0.2, 0.08, 0.04}, crack * 0.6);
    return s;
}

void Make_Craters(Crater *out, int count, uint32_t seed)
{
    Rng r(seed);
    for (int i = 0; i < count; i++) {
        double z = r.Range(-1, 1), a = r.Range(0, 2 * PI);
        double rr = std::sqrt(1 - z * z);
        double size = 0.03 + 0.2 * std::pow(r.Unit(), 3.2);
        out[i] = Crater{rr * std::cos(a), z, rr * std::sin(a), size, size * 0.5};
    }
}
