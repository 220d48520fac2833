// The ship sheet: the one ship picture, nose toward -x because heading 0
// flies that way, and the green shield ring drawn over it.
#include "ship_sheet.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "sheets.h"

namespace {

// Mirrors a half outline (points above the centre line y = c) into a closed
// polygon: the points as given, then back along the mirror image.
int Mirror(const double *half, int n, double c, double *out)
{
    for (int i = 0; i < n; i++) {
        out[2 * i] = half[2 * i];
        out[2 * i + 1] = half[2 * i + 1];
    }
    for (int i = 0; i < n; i++) {
        out[2 * (n + i)] = half[2 * (n - 1 - i)];
        out[2 * (n + i) + 1] = 2 * c - half[2 * (n - 1 - i) + 1];
    }
    return 2 * n;
}

// The ship is painted at four times its size and filtered down; P gives a
// length in ship pixels at that size. It is drawn in ship pixels: the sprite
// turns about (24.5, 24.5), and nothing reaches farther than 21 pixels from
// there, so the shield ring always encloses it. Each part below is painted
// over the ones before it, about the centre line y = c.
constexpr int SHIP_SCALE = 4;

constexpr double P(double v)
{
    return v * SHIP_SCALE;
}

const Rgb HULL_DARK{0.22, 0.25, 0.3}, HULL{0.55, 0.6, 0.66}, HULL_LIGHT{0.82, 0.86, 0.9};

// Swept wings, tips back toward +x, with orange trim along their leading edges.
void Paint_Wings(Layer &l, double c)
{
    const Rgb trim{0.75, 0.32, 0.12};
    double poly[64];
    const double wing[] = {P(17), P(21.5), P(31), P(7.5), P(35.5), P(7), P(36), P(9.5), P(31), P(20.5)};
    int n = Mirror(wing, 5, c, poly);
    Fill_Polygon(l, poly, n, HULL_DARK);
    const double wing_top[] = {P(19), P(21), P(31.3), P(8.6), P(34.4), P(8.3), P(30.2), P(19.8)};
    n = Mirror(wing_top, 4, c, poly);
    Fill_Polygon(l, poly, n, HULL);
    Stroke(l, P(18.5), P(21.2), P(31.2), P(8.2), P(0.9), trim);
    Stroke(l, P(18.5), 2 * c - P(21.2), P(31.2), 2 * c - P(8.2), P(0.9), trim);
}

// A nozzle's glow, an ellipse of radii rx and ry about (cx, cy) that falls
// off with `sharpness`, shown only aft of x = aft_of.
void Nozzle_Glow(Layer &l, double cx, double cy, double rx, double ry, double sharpness, double aft_of, Rgb colour,
                 double strength)
{
    for (int yy = 0; yy < l.h; yy++)
        for (int xx = 0; xx < l.w; xx++) {
            double dx = (xx + 0.5 - cx) / rx, dy = (yy + 0.5 - cy) / ry;
            double g = std::exp(-(dx * dx + dy * dy) * sharpness);
            if (g > 0.01 && xx + 0.5 > aft_of)
                Glow(l, xx, yy, colour, g * strength);
        }
}

// Engine pods at the wing roots, with their glowing nozzles.
void Paint_Engine_Pods(Layer &l, double c)
{
    for (int side = -1; side <= 1; side += 2) {
        double y = c + side * P(6.2);
        const double pod[] = {P(27), y - P(2.2), P(40), y - P(2.4), P(41), y, P(40), y + P(2.4), P(27), y + P(2.2)};
        Fill_Polygon(l, pod, 5, HULL_DARK);
        const double pod_top[] = {P(28), y - P(1.4), P(39.5), y - P(1.6), P(39.5), y + P(0.4), P(28), y + P(0.3)};
        Fill_Polygon(l, pod_top, 4, HULL);
        Nozzle_Glow(l, P(42), y, P(2.6), P(2.2), 1.6, P(40), Rgb{0.45, 0.75, 1.0}, 0.9);
    }
}

// The hull: a long wedge from the nose at the left to the drive at the right.
// Light falls from the upper left: the upper half of the hull is brighter.
void Paint_Hull(Layer &l, double c)
{
    double poly[64];
    const double body[] = {P(3.8), P(24.5), P(9), P(22.2), P(20), P(20.3), P(33), P(20.8), P(42), P(22.4), P(43.2), P(24.5)};
    int n = Mirror(body, 6, c, poly);
    Fill_Polygon(l, poly, n, HULL);
    const double body_lit[] = {P(5.5), P(24.0), P(9.4), P(22.6), P(20), P(20.9), P(33), P(21.4), P(41.5), P(22.9),
                               P(41.5), P(24.3), P(5.5), P(24.3)};
    Fill_Polygon(l, body_lit, 7, HULL_LIGHT);
    // The spine and the drive block.
    Stroke(l, P(10), c, P(40), c, P(0.8), Rgb{0.42, 0.46, 0.52});
    const double drive[] = {P(36), P(21.6), P(42.4), P(22.6), P(43.4), P(24.5), P(42.4), P(26.4), P(36), P(27.4)};
    Fill_Polygon(l, drive, 5, HULL_DARK);
    Nozzle_Glow(l, P(44.2), c, P(2.4), P(1.8), 1.4, P(42.8), Rgb{0.6, 0.85, 1.0}, 1.0);
}

// The canopy, well forward, with a glint toward the light.
void Paint_Canopy(Layer &l, double c)
{
    const Rgb canopy{0.1, 0.22, 0.38};
    for (int yy = 0; yy < l.h; yy++)
        for (int xx = 0; xx < l.w; xx++) {
            double dx = (xx + 0.5 - P(13.5)) / P(4.2), dy = (yy + 0.5 - c) / P(1.9);
            double d = std::sqrt(dx * dx + dy * dy);
            double cover = Clamp01((1 - d) * P(1.9) + 0.5);
            if (cover <= 0)
                continue;
            double glint = std::exp(-((dx + 0.3) * (dx + 0.3) + (dy + 0.45) * (dy + 0.45)) * 9);
            Over(l, xx, yy, Add(canopy, Scale(Rgb{0.6, 0.85, 1.0}, glint)), cover);
        }
}

// Navigation lights on the wing tips: red to port (below, since the ship
// faces left), green to starboard.
void Paint_Navigation_Lights(Layer &l, double c)
{
    for (int side = -1; side <= 1; side += 2) {
        Rgb lamp = side < 0 ? Rgb{0.3, 1.0, 0.4} : Rgb{1.0, 0.2, 0.15};
        double y = c + side * P(16.6);
        for (int yy = 0; yy < l.h; yy++)
            for (int xx = 0; xx < l.w; xx++) {
                double dx = (xx + 0.5 - P(34.8)) / P(1.1), dy = (yy + 0.5 - y) / P(1.1);
                Glow(l, xx, yy, lamp, std::exp(-(dx * dx + dy * dy)) * 0.9);
            }
    }
}

void Paint_Ship(Layer &out)
{
    Layer l = Make_Layer(out.w * SHIP_SCALE, out.h * SHIP_SCALE);
    const double c = out.w * SHIP_SCALE / 2.0;
    Paint_Wings(l, c);
    Paint_Engine_Pods(l, c);
    Paint_Hull(l, c);
    Paint_Canopy(l, c);
    Paint_Navigation_Lights(l, c);
    out = Downsample(l, SHIP_SCALE);
}

void Paint_Shield(Layer &l)
{
    // A thin ring about the ship's turning point, brighter toward the light
    // and rippled, see-through inside.
    const double c = 24.5, r = 22.6;
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            double dx = x + 0.5 - c, dy = y + 0.5 - c;
            double d = std::sqrt(dx * dx + dy * dy);
            double a = std::atan2(dy, dx);
            double ripple = 0.75 + 0.25 * std::sin(a * 6 + 0.5) * std::sin(a * 3 - 1.1);
            double toward_light = 0.8 + 0.2 * std::cos(a + 2.3);
            double core = Clamp01(1.1 - std::fabs(d - r));
            double soft = std::exp(-std::pow((d - r) / 1.3, 2)) * 0.6;
            double k = std::max(core, soft) * ripple * toward_light;
            if (k < 0.04)
                continue;
            Over(l, x, y, Rgb{0.35 * k + 0.05, 1.0 * k, 0.45 * k + 0.05}, Clamp01(k * 1.6));
        }
}

}  // namespace

int Save_Ship_Sheet(const char *dir)
{
    return Paint_Atlas_Sheet(dir, SHEET_SPACESHIPS, [](BITMAP *sheet) {
        Paint_Sprite(sheet, RECT_SPRITE_SPACESHIP_PLAYER, Paint_Ship);
        // The three shields share one rectangle.
        Paint_Sprite(sheet, RECT_SPACESHIP_SHIELD_GRN, Paint_Shield);
    });
}
