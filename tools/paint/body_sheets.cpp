// The sheets of the flight view's bodies: the stars and the black hole, the
// two gas giants, the two rocky worlds; and the faint haze behind the stars.
#include "body_sheets.h"

#include <algorithm>
#include <cmath>

#include "artwork/data_files.h"
#include "bodies.h"
#include "looks.h"
#include "sheets.h"

namespace {

// Every body is painted in the middle of its picture.
double Middle_X(const Layer &l)
{
    return l.w / 2.0;
}

double Middle_Y(const Layer &l)
{
    return l.h / 2.0;
}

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

int Save_Star_Sheet(const char *dir)
{
    return Paint_Atlas_Sheet(dir, SHEET_STARS, [](BITMAP *sheet) {
        Paint_Sprite(sheet, RECT_SPRITE_YELLOW_STAR,
                     [](Layer &l) { Paint_Star(l, Middle_X(l), Middle_Y(l), 42, 98, Yellow_Star_Look()); });
        // The red giant's picture is a row taller than the others.
        Paint_Sprite(sheet, RECT_SPRITE_REDGIANT_STAR,
                     [](Layer &l) { Paint_Star(l, Middle_X(l), Middle_Y(l), 76, 98.5, Red_Giant_Look()); });
        Paint_Sprite(sheet, RECT_SPRITE_BLACK_HOLE,
                     [](Layer &l) { Paint_Black_Hole(l, Middle_X(l), Middle_Y(l), 13, BLACK_HOLE_SEED); });
        Paint_Sprite(sheet, RECT_SPRITE_BLUE_STAR,
                     [](Layer &l) { Paint_Star(l, Middle_X(l), Middle_Y(l), 55, 98, Blue_Giant_Look()); });
    });
}

int Save_Gas_Giant_Sheet(const char *dir)
{
    return Paint_Atlas_Sheet(dir, SHEET_PLANETS_GASOIDS, [](BITMAP *sheet) {
        Paint_Sprite(sheet, RECT_SPRITE_PLANET_GASOID_1, [](Layer &l) {
            Paint_Gas_Giant(l, Middle_X(l), Middle_Y(l), 70, LIGHT_FROM_LEFT, Banded_Giant_Look());
        });
        // The ring runs the whole width of the picture, but for a pixel.
        Paint_Sprite(sheet, RECT_SPRITE_PLANET_GASOID_2, [](Layer &l) {
            Paint_Ringed_Giant(l, Middle_X(l), Middle_Y(l), 57, Middle_X(l) - 1, LIGHT_FROM_LEFT, Ringed_Giant_Look(),
                               RING_SEED);
        });
    });
}

int Save_Rocky_Sheet(const char *dir)
{
    return Paint_Atlas_Sheet(dir, SHEET_PLANETS_ROCKY, [](BITMAP *sheet) {
        Paint_Sprite(sheet, RECT_SPRITE_PLANET_ROCKY_1,
                     [](Layer &l) { Paint_Rocky(l, Middle_X(l), Middle_Y(l), 45, LIGHT_FROM_LEFT, Terran_Look()); });
        // The scorched world lies on the far side of the sun, so its light
        // comes from the other side.
        Paint_Sprite(sheet, RECT_SPRITE_PLANET_ROCKY_2,
                     [](Layer &l) { Paint_Rocky(l, Middle_X(l), Middle_Y(l), 45, LIGHT_FROM_RIGHT, Scorched_Look()); });
    });
}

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
    // Cut back once painted, so it takes its sheet by hand.
    BITMAP *sheet = Mask_Sheet(w, h);
    if (sheet)
        Put_Layer(sheet, haze, 0, 0);
    return Save_Sheet(Trimmed(sheet), dir, SHEET_FILES[SHEET_WALLPAPER]);
}
