// The radar sheet: the two cross-hair lines, the body icons shared by the
// radar and the maps, the small ship marks, the map arrow and the faint
// galaxy strip behind the blips.
#include "paint.h"

#include <cmath>

namespace {

// Where each icon sits on the sheet, and its kind (see Paint_Icon).
struct Icon_Place {
    int kind, x, y, size;
};
constexpr Icon_Place ICONS[] = {
    {0, 0, 4, 19}, {1, 20, 4, 19}, {2, 80, 4, 19}, {3, 0, 24, 18},
    {4, 20, 24, 18}, {5, 60, 24, 18}, {6, 80, 24, 18}, {7, 40, 54, 18},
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
    // The line across lands on rows 52-53 of the radar, the line down on
    // columns 51-52; they cross at column 51, row 52.
    for (int x = 0; x < horizontal.w; x++) {
        Over(horizontal, x, 0, Line_Colour(std::abs(x - 51), true), 1);
        Over(horizontal, x, 1, Line_Colour(std::abs(x - 51), false), 1);
    }
    for (int y = 0; y < vertical.h; y++) {
        Over(vertical, 0, y, Line_Colour(std::abs(y - 52), true), 1);
        Over(vertical, 1, y, Line_Colour(std::abs(y - 52), false), 1);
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
    BITMAP *sheet = Mask_Sheet(219, 105);
    if (!sheet)
        return Save_Sheet(sheet, dir, "Gui_radar_stuff.bmp");

    Layer across = Make_Layer(106, 2), down = Make_Layer(111, 104);
    Paint_Cross_Hairs(across, down);
    Put_Layer(sheet, across, 0, 0);
    Put_Layer(sheet, down, 108, 0);

    for (const Icon_Place &p : ICONS)
        Put_Layer(sheet, Paint_Icon(p.kind, p.size), p.x, p.y);

    // The two small ship marks: ours in green, a friendly one in blue.
    Put_Layer(sheet, Paint_Arrow(8, 8, Rgb{0.4, 1.0, 0.5}, Rgb{0.1, 0.45, 0.2}), 60, 44);
    Put_Layer(sheet, Paint_Arrow(8, 8, Rgb{0.45, 0.7, 1.0}, Rgb{0.1, 0.25, 0.5}), 60, 54);
    // The map arrow, turned about its centre by the ship's heading.
    Put_Layer(sheet, Paint_Arrow(15, 14, Rgb{0.55, 1.0, 0.7}, Rgb{0.08, 0.4, 0.22}), 90, 44);

    Layer galaxy = Make_Layer(106, 26);
    Paint_Galaxy(galaxy);
    // The strip lies on the radar's black, where a faint pixel needs no thinning.
    Put_Layer(sheet, galaxy, 0, 79, false);

    return Save_Sheet(sheet, dir, "Gui_radar_stuff.bmp");
}
