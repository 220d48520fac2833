// The scanner's bracket, the game's logo and the maker's mark, and the
// emblem that the game logo and the desktop icons share.
#include "marks.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "artwork/data_files.h"
#include "bodies.h"
#include "sheets.h"
#include "world/numbers.h"

namespace {

// Letters as strokes in a box one unit tall and `width` units wide.
struct Letter {
    char c;
    double width;
    int count;
    double seg[10][4];
};

constexpr Letter LETTERS[] = {
    {'V', 0.8, 2, {{0, 0, 0.4, 1}, {0.4, 1, 0.8, 0}}},
    {'A', 0.8, 3, {{0, 1, 0.4, 0}, {0.4, 0, 0.8, 1}, {0.2, 0.62, 0.6, 0.62}}},
    {'S', 0.72, 9, {{0.72, 0, 0.1, 0}, {0.1, 0, 0, 0.1}, {0, 0.1, 0, 0.4}, {0, 0.4, 0.1, 0.5},
                    {0.1, 0.5, 0.62, 0.5}, {0.62, 0.5, 0.72, 0.6}, {0.72, 0.6, 0.72, 0.9},
                    {0.72, 0.9, 0.62, 1}, {0.62, 1, 0, 1}}},
    {'T', 0.76, 2, {{0, 0, 0.76, 0}, {0.38, 0, 0.38, 1}}},
    {'E', 0.66, 4, {{0.66, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 0.66, 1}, {0, 0.5, 0.5, 0.5}}},
    {'R', 0.72, 7, {{0, 1, 0, 0}, {0, 0, 0.62, 0}, {0.62, 0, 0.72, 0.1}, {0.72, 0.1, 0.72, 0.4},
                    {0.72, 0.4, 0.62, 0.5}, {0.62, 0.5, 0, 0.5}, {0.36, 0.5, 0.72, 1}}},
    {'O', 0.78, 8, {{0.14, 0, 0.64, 0}, {0.64, 0, 0.78, 0.14}, {0.78, 0.14, 0.78, 0.86},
                    {0.78, 0.86, 0.64, 1}, {0.64, 1, 0.14, 1}, {0.14, 1, 0, 0.86}, {0, 0.86, 0, 0.14},
                    {0, 0.14, 0.14, 0}}},
    {'N', 0.74, 3, {{0, 1, 0, 0}, {0, 0, 0.74, 1}, {0.74, 1, 0.74, 0}}},
    {'Y', 0.8, 3, {{0, 0, 0.4, 0.5}, {0.8, 0, 0.4, 0.5}, {0.4, 0.5, 0.4, 1}}},
};

const Letter *Find_Letter(char c)
{
    for (const Letter &l : LETTERS)
        if (l.c == c)
            return &l;
    return nullptr;
}

struct Segment {
    double ax, ay, bx, by;
};

// The strokes of a word, `height` pixels tall, starting at (x, y).
std::vector<Segment> Word(const char *word, double x, double y, double height, double gap)
{
    std::vector<Segment> out;
    for (const char *c = word; *c; c++) {
        const Letter *l = Find_Letter(*c);
        if (!l)
            continue;
        for (int i = 0; i < l->count; i++)
            out.push_back(Segment{x + l->seg[i][0] * height, y + l->seg[i][1] * height,
                                  x + l->seg[i][2] * height, y + l->seg[i][3] * height});
        x += l->width * height + gap;
    }
    return out;
}

double Word_Width(const char *word, double height, double gap)
{
    double w = 0;
    for (const char *c = word; *c; c++)
        if (const Letter *l = Find_Letter(*c))
            w += l->width * height + gap;
    return w - gap;
}

double Nearest(const std::vector<Segment> &s, double x, double y)
{
    double d = 1e9;
    for (const Segment &g : s)
        d = std::min(d, Segment_Distance(x, y, g.ax, g.ay, g.bx, g.by));
    return d;
}

// Lettering in thick strokes: a warm gradient from top to bottom, a dark
// edge, and a soft glow around it.
void Letters(Layer &l, const std::vector<Segment> &s, double top, double height, double stroke, Rgb hi, Rgb lo,
             Rgb glow)
{
    double hw = stroke / 2;
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            double d = Nearest(s, x + 0.5, y + 0.5);
            if (d > hw + 8)
                continue;
            Glow(l, x, y, glow, 0.35 * std::exp(-std::max(0.0, d - hw) / 3.0));
            Over(l, x, y, Rgb{0.02, 0.02, 0.03}, Clamp01(hw + 1.4 - d + 0.5));
            double t = Clamp01((y + 0.5 - top) / height);
            Rgb c = Mix(hi, lo, t);
            // A bright line across the upper third, like light on metal.
            c = Add(c, Scale(Rgb{1, 1, 1}, 0.35 * std::exp(-std::pow((t - 0.3) / 0.05, 2))));
            c = Scale(c, 0.8 + 0.2 * Clamp01(1 - d / hw));
            Over(l, x, y, c, Clamp01(hw - d + 0.5));
        }
}

// Draws the emblem's disc of night sky with a few stars.
void Emblem_Sky(Layer &l, double cx, double cy, double R)
{
    Rng r(777);
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy);
            double cover = Clamp01(R - d + 0.5);
            if (cover <= 0)
                continue;
            double t = d / R;
            Rgb c = Mix(Rgb{0.06, 0.09, 0.2}, Rgb{0.02, 0.02, 0.06}, t);
            double rim = Clamp01(1 - std::fabs(d - (R - R * 0.035)) / (R * 0.03));
            c = Mix(c, Rgb{0.95, 0.55, 0.15}, rim);
            Over(l, x, y, c, cover);
        }
    for (int i = 0; i < 40; i++) {
        double a = r.Range(0, 2 * PI), rr = std::sqrt(r.Unit()) * R * 0.85;
        int x = static_cast<int>(cx + std::cos(a) * rr), y = static_cast<int>(cy + std::sin(a) * rr);
        Glow(l, x, y, Rgb{0.8, 0.85, 1.0}, r.Range(0.2, 0.8));
    }
}

}  // namespace

void Paint_Emblem(Layer &l, double cx, double cy, double R)
{
    Emblem_Sky(l, cx, cy, R);
    // The ringed world, lit from the left, its ring tipped and turned.
    Layer world = Make_Layer(l.w, l.h);
    const Rgb bands[4] = {{0.15, 0.35, 0.55}, {0.3, 0.6, 0.75}, {0.55, 0.8, 0.85}, {0.2, 0.45, 0.65}};
    Gas_Look look{};
    look.bands = bands;
    look.band_count = 4;
    look.band_freq = 7.0;
    look.turbulence = 0.2;
    look.tilt = 0.3;
    look.haze = {0.6, 0.85, 1.0};
    look.seed = 515;
    Paint_Ringed_Giant(world, cx, cy, R * 0.42, R * 0.86, Vec3{-0.8, -0.45, 0.4}, look, 616);
    Over_Layer(l, world, 0, 0);
    // The chevron cuts across it: the V of the name.
    std::vector<Segment> chevron{{cx - R * 0.5, cy - R * 0.42, cx, cy + R * 0.55},
                                 {cx, cy + R * 0.55, cx + R * 0.5, cy - R * 0.42}};
    Letters(l, chevron, cy - R * 0.42, R * 0.97, R * 0.16, Rgb{1.0, 0.9, 0.55}, Rgb{0.95, 0.4, 0.08},
            Rgb{1.0, 0.5, 0.1});
}

int Save_Info_Bracket(const char *dir)
{
    // The scanner draws this with its corner 5 columns left of and 60 rows
    // above the body's centre, and writes the body's name and facts from
    // column 63, rows 6 to 70. So: a reticle on the body at (5, 60), a leader
    // up and to the right, and a bracket down the left of the text.
    const int w = 150, h = 78;
    const Rgb amber{1.0, 0.62, 0.12}, dark{0.06, 0.03, 0.0};
    const double cx = 5.5, cy = 60.5;
    Layer l = Make_Layer(w, h);
    struct Line {
        double ax, ay, bx, by, width;
    };
    const Line lines[] = {
        {cx + 3, cy - 3, 30, 39.5, 1.2},  // the leader, from the reticle's rim
        {30, 39.5, 55, 39.5, 1.2},        // to the bracket's middle
        {55, 4, 55, 75, 1.4},             // the bracket beside the text
        {55, 4, 61, 4, 1.4},
        {55, 75, 61, 75, 1.4},
    };
    // A dark edge under every line keeps it readable over a bright star.
    for (const Line &s : lines)
        Stroke(l, s.ax, s.ay, s.bx, s.by, s.width + 2, dark, 0.8);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < 12; x++) {
            double d = std::sqrt(std::pow(x + 0.5 - cx, 2) + std::pow(y + 0.5 - cy, 2));
            Over(l, x, y, dark, 0.8 * Clamp01(1.9 - std::fabs(d - 4) + 0.5));
        }
    // The reticle: a ring about the body's centre.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < 12; x++) {
            double d = std::sqrt(std::pow(x + 0.5 - cx, 2) + std::pow(y + 0.5 - cy, 2));
            Over(l, x, y, amber, Clamp01(0.6 - std::fabs(d - 4) + 0.5));
        }
    for (const Line &s : lines)
        Stroke(l, s.ax, s.ay, s.bx, s.by, s.width, amber);
    // A fading rule under the name.
    for (int x = 63; x < w; x++) {
        double a = 1 - Smoothstep(63, w - 1, x);
        Over(l, x, 17, Rgb{0.75, 0.3, 0.05}, a * 0.9);
    }
    return Paint_Sheet(dir, SHEET_FILES[SHEET_INFO_BRACKET], w, h,
                       [&](BITMAP *sheet) { Put_Layer(sheet, l, 0, 0, false); });
}

int Save_Logos(const char *dir)
{
    // The game's logo: the emblem and the name.
    const int w = 512, h = 160;
    Layer game = Make_Layer(w, h);
    Paint_Emblem(game, 80, 80, 68);
    const double height = 44, gap = 8, top = 58;
    double ww = Word_Width("VASTERON", height, gap);
    double x0 = 168 + (330 - ww) / 2;
    Letters(game, Word("VASTERON", x0, top, height, gap), top, height, 8, Rgb{1.0, 0.93, 0.7},
            Rgb{0.95, 0.42, 0.06}, Rgb{1.0, 0.45, 0.08});
    for (int x = static_cast<int>(x0); x < static_cast<int>(x0 + ww); x++) {
        double t = (x - x0) / ww;
        Over(game, x, 116, Rgb{0.95, 0.55, 0.15}, Smoothstep(0, 0.15, t) * (1 - Smoothstep(0.85, 1, t)));
    }
    int failed =
        Paint_Sheet(dir, SHEET_FILES[SHEET_GAME_LOGO_2], w, h, [&](BITMAP *sheet) { Put_Layer(sheet, game, 0, 0); });

    // The maker's mark: a hexagon round three spokes, and the letters.
    const int mw = 256, mh = 128;
    Layer mark = Make_Layer(mw, mh);
    std::vector<Segment> hex, spokes;
    const double hx = 62, hy = 64, hr = 48;
    for (int i = 0; i < 6; i++) {
        double a0 = PI / 6 + i * PI / 3, a1 = a0 + PI / 3;
        hex.push_back(Segment{hx + hr * std::cos(a0), hy + hr * std::sin(a0), hx + hr * std::cos(a1),
                              hy + hr * std::sin(a1)});
    }
    for (int i = 0; i < 3; i++) {
        double a = -PI / 2 + i * 2 * PI / 3;
        spokes.push_back(Segment{hx, hy, hx + hr * 0.6 * std::cos(a), hy + hr * 0.6 * std::sin(a)});
    }
    const Rgb teal_hi{0.6, 1.0, 0.95}, teal_lo{0.1, 0.55, 0.6}, teal_glow{0.2, 0.8, 0.8};
    Letters(mark, hex, hy - hr, 2 * hr, 7, teal_hi, teal_lo, teal_glow);
    Letters(mark, spokes, hy - hr * 0.6, hr * 1.1, 8, Rgb{1.0, 0.9, 0.6}, Rgb{0.95, 0.5, 0.1}, Rgb{1, 0.5, 0.1});
    Letters(mark, Word("VYR", 128, 42, 44, 8), 42, 44, 8, teal_hi, teal_lo, teal_glow);
    failed |=
        Paint_Sheet(dir, SHEET_FILES[SHEET_GAME_LOGO_1], mw, mh, [&](BITMAP *sheet) { Put_Layer(sheet, mark, 0, 0); });
    return failed;
}
