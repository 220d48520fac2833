// The sheets of the flight view's bodies: the stars and the black hole, the
// two gas giants, the two rocky worlds; and the faint haze behind the stars.
#include "paint.h"

#include <algorithm>
#include <cmath>

int Save_Star_Sheet(const char *dir)
{
    BITMAP *sheet = Mask_Sheet(600, 400);
    if (!sheet)
        return Save_Sheet(sheet, dir, "Star_Types.bmp");

    Layer yellow = Make_Layer(199, 199);
    Paint_Star(yellow, 99.5, 99.5, 42, 98, Yellow_Star_Look());
    Put_Layer(sheet, yellow, 0, 0);

    // The red giant's picture is a row taller than the others.
    Layer red = Make_Layer(199, 200);
    Paint_Star(red, 99.5, 100, 76, 98.5, Red_Giant_Look());
    Put_Layer(sheet, red, 0, 200);

    Layer hole = Make_Layer(100, 100);
    Paint_Black_Hole(hole, 50, 50, 13, BLACK_HOLE_SEED);
    Put_Layer(sheet, hole, 300, 97);

    Layer blue = Make_Layer(199, 199);
    Paint_Star(blue, 99.5, 99.5, 55, 98, Blue_Giant_Look());
    Put_Layer(sheet, blue, 401, 0);

    return Save_Sheet(sheet, dir, "Star_Types.bmp");
}

int Save_Gas_Giant_Sheet(const char *dir)
{
    BITMAP *sheet = Mask_Sheet(449, 149);
    if (!sheet)
        return Save_Sheet(sheet, dir, "BMP_Planets_Gasoids.bmp");

    Layer banded = Make_Layer(149, 149);
    Paint_Gas_Giant(banded, 74.5, 74.5, 70, LIGHT_FROM_LEFT, Banded_Giant_Look());
    Put_Layer(sheet, banded, 0, 0);

    // The ring runs the whole width of the picture.
    Layer ringed = Make_Layer(299, 149);
    Paint_Ringed_Giant(ringed, 149.5, 74.5, 57, 148.5, LIGHT_FROM_LEFT, Ringed_Giant_Look(), RING_SEED);
    Put_Layer(sheet, ringed, 150, 0);

    return Save_Sheet(sheet, dir, "BMP_Planets_Gasoids.bmp");
}

int Save_Rocky_Sheet(const char *dir)
{
    BITMAP *sheet = Mask_Sheet(300, 100);
    if (!sheet)
        return Save_Sheet(sheet, dir, "BMP_Planets_Rocky.bmp");

    Layer terran = Make_Layer(100, 100);
    Paint_Rocky(terran, 50, 50, 45, LIGHT_FROM_LEFT, Terran_Look());
    Put_Layer(sheet, terran, 0, 0);

    // The scorched world lies on the far side of the sun, so its light comes
    // from the other side.
    Layer scorched = Make_Layer(99, 100);
    Paint_Rocky(scorched, 49.5, 50, 45, LIGHT_FROM_RIGHT, Scorched_Look());
    Put_Layer(sheet, scorched, 201, 0);

    return Save_Sheet(sheet, dir, "BMP_Planets_Rocky.bmp");
}

namespace {

// The sheet cut back to its last painted column and row. The wallpaper is
// drawn whole, by its top-left corner, in every frame: the mask colour beyond
// the clouds would cost a test per pixel for nothing.
BITMAP *Trimmed(BITMAP *sheet)
{
    if (!sheet)
        return nullptr;
    const int mask = bitmap_mask_color(sheet);
    int w = 1, h = 1;
    for (int y = 0; y < sheet->h; y++)
        for (int x = 0; x < sheet->w; x++)
            if (getpixel(sheet, x, y) != mask) {
                w = std::max(w, x + 1);
                h = std::max(h, y + 1);
            }
    BITMAP *trimmed = create_bitmap_ex(24, w, h);
    if (trimmed)
        blit(sheet, trimmed, 0, 0, 0, 0, w, h);
    destroy_bitmap(sheet);
    return trimmed;
}

}  // namespace

int Save_Wallpaper(const char *dir)
{
    // A dim nebula drifting across the lower part of the view: soft clouds
    // laced with brighter filaments. Only the clouds themselves are painted;
    // the space between them is left see-through, and nothing in it is
    // brighter than a faint star, so the star field shows over all of it.
    const int w = 640, h = 300;
    Layer haze = Make_Layer(w, h);
    const Rgb deep{0.1, 0.05, 0.22}, teal{0.03, 0.13, 0.17}, rose{0.2, 0.06, 0.12};
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            double u = x / 105.0, v = y / 105.0;
            double wx = Fbm2(71, u * 0.5, v * 0.5, 4) - 0.5;
            double wy = Fbm2(72, u * 0.5 + 3, v * 0.5 + 1, 4) - 0.5;
            double pu = u + wx * 2.6, pv = v + wy * 2.6;
            double cloud = Fbm2(73, pu, pv, 6);
            double ridge = 1 - std::fabs(2 * Fbm2(75, pu * 1.6, pv * 1.6, 5) - 1);
            double filament = std::pow(ridge, 7);
            // The cloud follows a lazy diagonal band and thins toward the edges.
            double band_y = h * (0.72 - 0.4 * x / w) + 35 * std::sin(x / 85.0);
            double along = std::exp(-std::pow((y - band_y) / (h * 0.24), 2));
            double edge = Smoothstep(0, 70, x) * Smoothstep(0, 70, w - 1 - x) * Smoothstep(0, 40, y) *
                          Smoothstep(0, 40, h - 1 - y);
            double dens = (0.45 * Smoothstep(0.5, 0.8, cloud) + 0.9 * filament * Smoothstep(0.4, 0.62, cloud)) *
                          along * edge;
            if (dens < 0.04)
                continue;
            double tone = Fbm2(74, u * 1.3, v * 1.3, 3);
            Rgb c = tone < 0.5 ? Mix(teal, deep, tone * 2) : Mix(deep, rose, (tone - 0.5) * 2);
            Over(haze, x, y, Scale(c, 0.25 + 1.0 * Clamp01(dens)), Smoothstep(0.04, 0.12, dens));
        }
    BITMAP *sheet = Mask_Sheet(w, h);
    if (sheet)
        Put_Layer(sheet, haze, 0, 0);
    return Save_Sheet(Trimmed(sheet), dir, "Wallpaper.bmp");
}
