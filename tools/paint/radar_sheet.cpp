// The radar sheet: the two cross-hair lines, the body icons shared by the
// radar and the maps, the small ship marks, the map arrow and the faint
// galaxy strip behind the blips.
#include "radar_sheet.h"

#include <cmath>
#include <cstdlib>

#include "canvas.h"
#include "instruments/cockpit_layout.h"
#include "looks.h"
#include "sheets.h"

namespace {

// Which body each icon of the sheet shows.
struct Icon_Place {
    Icon_Kind kind;
    Sprite_Id sprite;
};
constexpr Icon_Place ICONS[] = {
    {ICON_YELLOW_STAR, RECT_RADAR_YELLOWSUN}, {ICON_RED_GIANT, RECT_RADAR_REDGIANT},
    {ICON_BLACK_HOLE, RECT_RADAR_BLACKHOLE},  {ICON_BANDED_GIANT, RECT_RADAR_GASOID_1},
    {ICON_RINGED_GIANT, RECT_RADAR_GASOID_2}, {ICON_TERRAN, RECT_RADAR_ROCKY_1},
    {ICON_SCORCHED, RECT_RADAR_ROCKY_2},      {ICON_BLUE_GIANT, RECT_RADAR_BLUE_STAR},
};

// The cross-hairs are laid over the radar at a third of their strength, so
// they are drawn bright. Every 25 pixels from the crossing (2000 units of
// space) a notch of extra light marks the range.
Rgb Line_Colour(int from_crossing, bool inner)
{
    bool notch = from_crossing % 25 == 0;
    double k = notch ? 1.0 : 0.8;
    return inner ? Scale(Rgb{0.55, 1.0, 0.7}, k) : Scale(Rgb{0.25, 0.7, 0.45}, k);
}

void Paint_Cross_Hairs(Layer &horizontal, Layer &vertical)
{
    // The line across lands on two rows of the radar, the line down on two
    // columns; they cross at the first of each.
    for (int x = 0; x < horizontal.w; x++) {
        Over(horizontal, x, 0, Line_Colour(std::abs(x - RADAR_LINE_DOWN_LEFT), true), 1);
        Over(horizontal, x, 1, Line_Colour(std::abs(x - RADAR_LINE_DOWN_LEFT), false), 1);
    }
    for (int y = 0; y < vertical.h; y++) {
        Over(vertical, 0, y, Line_Colour(std::abs(y - RADAR_LINE_ACROSS_TOP), true), 1);
        Over(vertical, 1, y, Line_Colour(std::abs(y - RADAR_LINE_ACROSS_TOP), false), 1);
    }
}

void Paint_Galaxy(Layer &l)
{
    // A spiral seen at a slant: a warm core, two arms wound about it in blue,
    // and a dusting of faint stars, all kept dim so the blips stand out.
    const double cx = 53, cy = 13, slant = 0.24;
    Rng r(4242);
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            double u = (x + 0.5 - cx) / 50.0, v = (y + 0.5 - cy) / (50.0 * slant);
            double rad = std::sqrt(u * u + v * v);
            if (rad > 1.05)
                continue;
            double ang = std::atan2(v, u);
            double arm = 0.5 + 0.5 * std::cos(2 * (ang - 3.2 * std::log(rad + 0.05)));
            arm = std::pow(arm, 2.5);
            double dust = Fbm2(4343, x / 6.0, y / 3.0, 4);
            double disc = std::exp(-rad * 2.6) * (1 - Smoothstep(0.8, 1.05, rad));
            double bulge = std::exp(-rad * rad * 60);
            double arms = arm * disc * (0.5 + dust) * 0.55;
            Glow(l, x, y, Rgb{0.25, 0.3, 0.55}, arms);
            Glow(l, x, y, Rgb{0.45, 0.38, 0.3}, disc * 0.25);
            Glow(l, x, y, Rgb{0.5, 0.42, 0.3}, bulge * 0.7);
        }
    for (int i = 0; i < 60; i++) {
        int x = static_cast<int>(r.Range(2, l.w - 2)), y = static_cast<int>(r.Range(1, l.h - 1));
        double k = r.Range(0.08, 0.3);
        Glow(l, x, y, Rgb{0.7, 0.75, 0.9}, k);
    }
}

}  // namespace

int Save_Radar_Sheet(const char *dir)
{
    return Paint_Atlas_Sheet(dir, SHEET_RADARSTUFF, [](BITMAP *sheet) {
        Layer across = Sprite_Layer(RECT_RADAR_HORIZLINE), down = Sprite_Layer(RECT_RADAR_VERTLINE);
        Paint_Cross_Hairs(across, down);
        Put_Sprite(sheet, RECT_RADAR_HORIZLINE, across);
        Put_Sprite(sheet, RECT_RADAR_VERTLINE, down);

        for (const Icon_Place &p : ICONS)
            Put_Sprite(sheet, p.sprite, Paint_Icon(p.kind, SPRITE_ATLAS[p.sprite].w));

        // The two small ship marks: ours in green, a friendly one in blue.
        const Sprite_Rect &ours = SPRITE_ATLAS[RECT_RADAR_SHIP], &friendly = SPRITE_ATLAS[RECT_RADAR_FRIENDY_SHIP];
        Put_Sprite(sheet, ours.id, Paint_Arrow(ours.w, ours.h, Rgb{0.4, 1.0, 0.5}, Rgb{0.1, 0.45, 0.2}));
        Put_Sprite(sheet, friendly.id, Paint_Arrow(friendly.w, friendly.h, Rgb{0.45, 0.7, 1.0}, Rgb{0.1, 0.25, 0.5}));
        // The map arrow, turned about its centre by the ship's heading.
        Put_Sprite(sheet, RECT_ZOOM_SHIP_ICON, Paint_Map_Arrow());

        // The strip lies on the radar's black, where a faint pixel needs no thinning.
        Paint_Sprite(sheet, RECT_RADAR_GALAXY, Paint_Galaxy, false);
    });
}
