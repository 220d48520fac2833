// The panel sheet: the cockpit overlay with its window, gauge bars, radar
// bezel and readout plates; the ship-systems screen seen through the window;
// and the legends of the near and far maps.
#include "gui_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "canvas.h"
#include "instruments/cockpit_layout.h"
#include "instruments/system_map.h"
#include "looks.h"
#include "sheets.h"
#include "world/numbers.h"

namespace {

// Where the game draws these, as the overlay's own pixels: the screen's less
// the overlay's corner.
constexpr int OVERLAY_X = OVERLAY_CORNER.x, OVERLAY_Y = OVERLAY_CORNER.y;
constexpr int PANEL_X = MAIN_PANEL_CORNER.x - OVERLAY_X, PANEL_Y = MAIN_PANEL_CORNER.y - OVERLAY_Y;
constexpr int PANEL_W = SPRITE_ATLAS[RECT_GUI_MAIN_BMP].w, PANEL_H = SPRITE_ATLAS[RECT_GUI_MAIN_BMP].h;
constexpr int RADAR_X = RADAR_COPY_CORNER.x - OVERLAY_X, RADAR_Y = RADAR_COPY_CORNER.y - OVERLAY_Y;
constexpr int GAUGE_X0 = GAUGE_LEFT - OVERLAY_X, GAUGE_X1 = GAUGE_RIGHT - OVERLAY_X;
constexpr int FORWARD_Y0 = FORWARD_BAR_TOP - OVERLAY_Y, FORWARD_Y1 = FORWARD_BAR_BOTTOM - OVERLAY_Y;
constexpr int REVERSE_Y0 = REVERSE_BAR_TOP - OVERLAY_Y, REVERSE_Y1 = REVERSE_BAR_BOTTOM - OVERLAY_Y;
constexpr int READOUT_X1 = FLIGHT_READOUT.x_left - OVERLAY_X, READOUT_X2 = FLIGHT_READOUT.y_left - OVERLAY_X;
constexpr int READOUT_Y = FLIGHT_READOUT.top - OVERLAY_Y;

// Where the maps' readout lands on a legend, and the far map's radar copy.
constexpr int LEGEND_READOUT_X1 = MAP_READOUT.x_left - MAP_LEGEND_CORNER.x;
constexpr int LEGEND_READOUT_X2 = MAP_READOUT.y_left - MAP_LEGEND_CORNER.x;
constexpr int LEGEND_READOUT_Y = MAP_READOUT.top - MAP_LEGEND_CORNER.y;
constexpr int LEGEND_RADAR_X = FAR_MAP_RADAR_OFFSET.x + RADAR_COPY_CORNER.x - MAP_LEGEND_CORNER.x;
constexpr int LEGEND_RADAR_Y = FAR_MAP_RADAR_OFFSET.y + RADAR_COPY_CORNER.y - MAP_LEGEND_CORNER.y;

const Rgb STEEL{0.25, 0.27, 0.31};
const Rgb STEEL_LIGHT{0.52, 0.55, 0.6};
const Rgb STEEL_DARK{0.08, 0.09, 0.11};
const Rgb GLASS{0.025, 0.04, 0.055};
const Rgb AMBER{1.0, 0.59, 0.08};
const Rgb PALE{0.78, 0.8, 0.82};
const Rgb ETCH{0.62, 0.64, 0.68};

// A rounded box with bevelled edges: raised boxes catch the light on their
// upper and left edges, sunken ones on their lower and right edges. The face
// is brushed metal or, for glass, nearly flat.
void Box(Layer &l, int x0, int y0, int x1, int y1, double radius, Rgb face, int bevel, bool raised,
         uint32_t seed = 0)
{
    for (int y = std::max(0, y0); y <= std::min(l.h - 1, y1); y++)
        for (int x = std::max(0, x0); x <= std::min(l.w - 1, x1); x++) {
            double cover = Rounded_Rect_Coverage(x, y, x0, y0, x1, y1, radius);
            if (cover <= 0)
                continue;
            int dl = x - x0, dr = x1 - x, dt = y - y0, db = y1 - y;
            int m = std::min(std::min(dl, dr), std::min(dt, db));
            Rgb c = face;
            if (seed) {
                double brush = Fbm2(seed, x / 50.0, y / 1.7, 3) - 0.5;
                double speck = Noise2(seed + 1, x / 1.3, y / 1.3) - 0.5;
                c = Scale(c, 1 + brush * 0.16 + speck * 0.05);
                // A soft fall of light from the top of the panel.
                c = Scale(c, 1.08 - 0.16 * (y - y0) / std::max(1, y1 - y0));
            }
            if (m < bevel) {
                bool upper_left = (dt == m || dl == m) && !(db == m || dr == m);
                bool lit = raised ? upper_left : !upper_left;
                double k = 1 - static_cast<double>(m) / bevel;
                c = Mix(c, lit ? STEEL_LIGHT : STEEL_DARK, 0.35 + 0.4 * k);
            }
            Over(l, x, y, c, cover);
        }
}

void Screw(Layer &l, double cx, double cy)
{
    For_Each_Pixel_Within(l, cx, cy, 3, [&](int x, int y, double dx, double dy, double d) {
        double cover = Clamp01(2.2 - d + 0.5);
        if (cover <= 0)
            return;
        double lit = Clamp01(0.5 - (dx + dy) / 4);
        Rgb c = Mix(STEEL_DARK, STEEL_LIGHT, lit);
        if (std::fabs(dx - dy) < 0.6 && d < 1.8)
            c = STEEL_DARK;  // the slot
        Over(l, x, y, c, cover);
    });
}

void Vent(Layer &l, int x0, int y0, int slots, int length)
{
    for (int i = 0; i < slots; i++) {
        int x = x0 + i * 5;
        Box(l, x, y0, x + 2, y0 + length, 1.2, Rgb{0.03, 0.03, 0.04}, 1, false);
    }
}

// A lamp: a lens 2.5 pixels in radius in a dark rim of 3.5.
void Lamp(Layer &l, double cx, double cy, Rgb colour)
{
    For_Each_Pixel_Within(l, cx, cy, 3.5, [&](int x, int y, double dx, double dy, double d) {
        Over(l, x, y, STEEL_DARK, Clamp01(3.0 - d + 0.5));
        double lens = Clamp01(2.0 - d + 0.5);
        double glint = std::exp(-((dx + 0.7) * (dx + 0.7) + (dy + 0.7) * (dy + 0.7)) * 1.5);
        Over(l, x, y, Add(Scale(colour, 0.8), Scale(Rgb{1, 1, 1}, 0.5 * glint)), lens);
    });
}

// A dark plate for white figures, sunk into the panel.
void Plate(Layer &l, int x0, int y0, int x1, int y1)
{
    Box(l, x0, y0, x1, y1, 2, Rgb{0.02, 0.03, 0.035}, 1, false);
}

// One bar of the gauge: segments from the zero mark out to the bar's far end,
// brightening away from zero, with a dark gap after every third row.
void Paint_Gauge_Bar(Layer &l, int zero_y, int far_y, Rgb dim, Rgb bright)
{
    int rows = std::abs(far_y - zero_y);
    int step = far_y < zero_y ? -1 : 1;
    for (int s = 0; s <= rows; s++) {
        Rgb c = Mix(dim, bright, static_cast<double>(s) / rows);
        if (s % 4 == 3)
            c = Scale(c, 0.35);
        for (int x = GAUGE_X0; x <= GAUGE_X1; x++) {
            double edge = x == GAUGE_X0 ? 1.2 : (x == GAUGE_X1 ? 0.65 : 1.0);
            Over(l, x, zero_y + s * step, Scale(c, edge), 1);
        }
    }
}

void Paint_Gauge(Layer &l)
{
    // Forward: green segments growing upward from the zero mark, brighter
    // toward full speed. Reverse: red segments growing downward.
    Paint_Gauge_Bar(l, FORWARD_Y1, FORWARD_Y0, Rgb{0.08, 0.42, 0.12}, Rgb{0.6, 1.0, 0.38});
    Paint_Gauge_Bar(l, REVERSE_Y0, REVERSE_Y1, Rgb{0.5, 0.05, 0.03}, Rgb{1.0, 0.36, 0.18});
    // The zero mark between the bars stays in sight at every speed.
    for (int x = GAUGE_X0; x <= GAUGE_X1; x++) {
        Over(l, x, FORWARD_Y1 + 1, Rgb{0.2, 0.2, 0.2}, 1);
        Over(l, x, FORWARD_Y1 + 2, Rgb{0.85, 0.82, 0.7}, 1);
        Over(l, x, FORWARD_Y1 + 3, Rgb{0.2, 0.2, 0.2}, 1);
    }
}

// The silhouette: a pod for the radar and gauge at the left, the frame of the
// window, a pod for the control card at the right, and the sill under all
// three, with orange trim along the tops of the pods.
void Paint_Silhouette(Layer &l)
{
    Box(l, 0, 0, 151, 163, 7, STEEL, 2, true, 31);
    Box(l, 140, 13, 535, 163, 6, STEEL, 2, true, 32);
    Box(l, 528, 4, 789, 163, 7, STEEL, 2, true, 33);
    Box(l, 0, 134, 789, 163, 5, Scale(STEEL, 0.9), 2, true, 34);
    for (int x = 8; x <= 143; x++)
        Over(l, x, 2, Rgb{0.85, 0.42, 0.1}, 0.8);
    for (int x = 536; x <= 781; x++)
        Over(l, x, 6, Rgb{0.85, 0.42, 0.1}, 0.8);
}

// Position readout: plates for six figures and a sign, marked X and Y.
void Paint_Readout_Plates(Layer &l, FONT *f)
{
    Plate(l, READOUT_X1 - 5, READOUT_Y - 2, READOUT_X1 + 44, READOUT_Y + 11);
    Plate(l, READOUT_X2 - 3, READOUT_Y - 2, READOUT_X2 + 45, READOUT_Y + 11);
    Text(l, f, 5, READOUT_Y, PALE, "X");
    Text(l, f, 62, READOUT_Y, PALE, "Y");
}

// The radar's bezel, with notches where the cross-hairs meet it; the radar
// itself is copied over its middle.
void Paint_Radar_Bezel(Layer &l)
{
    const int radar_end = RADAR_COPY_SIZE - 1;   // the copy's last column and row
    Box(l, RADAR_X - 4, RADAR_Y - 3, RADAR_X + radar_end + 4, RADAR_Y + radar_end + 4, 3, Rgb{0.12, 0.13, 0.15},
        3, false);
    Box(l, RADAR_X, RADAR_Y, RADAR_X + radar_end, RADAR_Y + radar_end, 0, Rgb{0, 0, 0}, 0, false);
    const int mid_x = RADAR_X + RADAR_LINE_DOWN_LEFT, mid_y = RADAR_Y + RADAR_LINE_ACROSS_TOP;
    for (int i = 0; i < 2; i++) {
        Over(l, mid_x + i, RADAR_Y - 3, Rgb{0.4, 0.9, 0.55}, 1);
        Over(l, mid_x + i, RADAR_Y + radar_end + 2, Rgb{0.4, 0.9, 0.55}, 1);
        Over(l, RADAR_X - 3, mid_y + i, Rgb{0.4, 0.9, 0.55}, 1);
        Over(l, RADAR_X + radar_end + 3, mid_y + i, Rgb{0.4, 0.9, 0.55}, 1);
    }
}

// The velocity gauge: a sunken slot with its scale, forward above the zero
// mark and reverse below.
void Paint_Gauge_Slot(Layer &l, FONT *f)
{
    Box(l, GAUGE_X0 - 4, FORWARD_Y0 - 4, GAUGE_X1 + 3, REVERSE_Y1 + 4, 2, Rgb{0.03, 0.03, 0.04}, 2, false);
    for (int v = 0; v <= 5; v++) {
        int y = FORWARD_Y1 - FORWARD_ROWS_PER_UNIT * v;
        for (int x = GAUGE_X0 - 8; x <= GAUGE_X0 - 6; x++)
            Over(l, x, y, ETCH, 1);
        int ry = REVERSE_Y0 + REVERSE_ROWS_PER_UNIT * v - 1;
        if (v > 0 && ry <= REVERSE_Y1)
            for (int x = GAUGE_X0 - 8; x <= GAUGE_X0 - 6; x++)
                Over(l, x, ry, ETCH, 1);
    }
    Text(l, f, GAUGE_X0 - 15, FORWARD_Y0 - 2, ETCH, "5");
    Text(l, f, GAUGE_X0 - 15, FORWARD_Y1 - 3, ETCH, "0");
    Text(l, f, GAUGE_X0 - 15, REVERSE_Y1 - 8, ETCH, "5");
    Text_Shadowed(l, f, GAUGE_X0 - 5, FORWARD_Y0 - 15, Rgb{0.5, 0.95, 0.45}, "FWD");
    Text_Shadowed(l, f, GAUGE_X0 - 5, REVERSE_Y1 + 6, Rgb{1.0, 0.42, 0.3}, "REV");
    Paint_Gauge(l);
}

// The window's frame: a dark lip over the edge of the screen behind.
void Paint_Window_Lip(Layer &l)
{
    Box(l, PANEL_X - 3, PANEL_Y - 3, PANEL_X + PANEL_W + 2, PANEL_Y + PANEL_H + 2, 3, Rgb{0.1, 0.11, 0.12}, 3, false);
}

// The control card on the right pod: the keys and what each does.
void Paint_Control_Card(Layer &l, FONT *f)
{
    Box(l, 541, 15, 778, 124, 3, GLASS, 2, false);
    Text_Shadowed(l, f, 551, 20, PALE, "CONTROLS");
    for (int x = 551; x <= 768; x++)
        Over(l, x, 31, Rgb{0.35, 0.22, 0.06}, 1);
    struct Line {
        const char *keys, *what;
    };
    constexpr Line LINES[] = {
        {"UP / DOWN", "THRUST"},  {"LEFT / RIGHT", "STEER"},         {"SPACE", "ALL STOP"},
        {"1  2  3", "FLIGHT / NEAR / FAR"}, {"S  /  A", "SCANNER ON / OFF"}, {"C", "RESET FRAME COUNT"},
        {"ESC", "LEAVE"},
    };
    int y = 35;
    for (const Line &line : LINES) {
        Text(l, f, 551, y, AMBER, line.keys);
        Text(l, f, 635, y, Rgb{0.85, 0.55, 0.2}, line.what);
        y += 12;
    }
}

// The sill: vents, the name plate, lamps and the screws of the whole overlay.
void Paint_Sill(Layer &l, FONT *f)
{
    Vent(l, 12, 141, 10, 14);
    Vent(l, 560, 141, 12, 14);
    Vent(l, 720, 141, 12, 14);
    Box(l, 290, 139, 390, 157, 2, Rgb{0.16, 0.17, 0.2}, 1, false);
    int name_w = Text_Width(f, "VASTERON");
    Text(l, f, 340 - name_w / 2 + 1, 145, STEEL_DARK, "VASTERON");
    Text(l, f, 340 - name_w / 2, 144, ETCH, "VASTERON");
    Lamp(l, 420, 148, Rgb{0.3, 1.0, 0.35});
    Lamp(l, 434, 148, Rgb{1.0, 0.65, 0.1});
    Lamp(l, 448, 148, Rgb{0.25, 0.5, 0.9});
    const double screws[][2] = {{6, 8}, {145, 8}, {6, 157}, {783, 157}, {534, 11}, {783, 11},
                                {146, 20}, {529, 20}, {230, 148}, {505, 148}, {650, 148}};
    for (const auto &s : screws)
        Screw(l, s[0], s[1]);
}

// Cut the window: the main panel picture shows through here, its outer two
// pixels under the frame's lip.
void Cut_Window(Layer &l)
{
    for (int yy = PANEL_Y + 2; yy < PANEL_Y + PANEL_H - 2; yy++)
        for (int xx = PANEL_X + 2; xx < PANEL_X + PANEL_W - 2; xx++)
            l.at(xx, yy) = Px{0, 0, 0, 0};
}

// The cockpit overlay, each part over the ones before it.
void Paint_Overlay(Layer &l, FONT *f)
{
    Paint_Silhouette(l);
    Paint_Readout_Plates(l, f);
    Paint_Radar_Bezel(l);
    Paint_Gauge_Slot(l, f);
    Paint_Window_Lip(l);
    Paint_Control_Card(l, f);
    Paint_Sill(l, f);
    Cut_Window(l);
}

// The ship-systems screen behind the window: a schematic of the ship, its
// systems and a scope, in the cyan of a cockpit display.
const Rgb SCREEN_CYAN{0.3, 0.85, 0.9}, SCREEN_DIM{0.08, 0.3, 0.34};

// The dark glass with its scan lines and grid, darker toward the edges.
void Paint_Screen_Glass(Layer &l)
{
    const Rgb grid{0.03, 0.12, 0.14};
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            double vignette = 1 - 0.5 * std::pow(std::fabs(x - l.w / 2.0) / (l.w / 2.0), 3) -
                              0.4 * std::pow(std::fabs(y - l.h / 2.0) / (l.h / 2.0), 3);
            Rgb c = Scale(Rgb{0.02, 0.07, 0.09}, vignette);
            if (y % 2)
                c = Scale(c, 0.8);
            if ((x - 3) % 16 == 0 || (y - 3) % 16 == 0)
                c = Add(c, Scale(grid, vignette));
            Over(l, x, y, c, 1);
        }
}

// Headings, and rules between the three parts of the screen.
void Paint_Screen_Headings(Layer &l, FONT *f)
{
    Text(l, f, 8, 5, SCREEN_CYAN, "SHIP SYSTEMS");
    Text(l, f, 290, 5, SCREEN_CYAN, "NAV SCOPE");
    for (int x = 6; x <= 370; x++)
        Over(l, x, 16, SCREEN_DIM, 1);
    for (int y = 20; y <= 100; y++) {
        Over(l, 191, y, SCREEN_DIM, 1);
        Over(l, 274, y, SCREEN_DIM, 1);
    }
}

// The ship seen from above, in outline, facing left like the real one, with
// call-outs to its systems.
void Paint_Schematic(Layer &l, FONT *f)
{
    const double sx = 96, sy = 62, k = 2.0;
    auto P = [&](double x, double y) { return std::make_pair(sx + (x - 24.5) * k, sy + (y - 24.5) * k); };
    const double outline[][2] = {{3.8, 24.5}, {9, 22.2}, {17, 21.5}, {31, 7.5}, {35.5, 7}, {36, 9.5}, {33, 20.8},
                                 {42, 22.4}, {43.2, 24.5}, {42, 26.6}, {33, 28.2}, {36, 39.5}, {35.5, 42},
                                 {31, 41.5}, {17, 27.5}, {9, 26.8}};
    const int n = sizeof outline / sizeof outline[0];
    for (int i = 0; i < n; i++) {
        auto a = P(outline[i][0], outline[i][1]);
        auto b = P(outline[(i + 1) % n][0], outline[(i + 1) % n][1]);
        Stroke(l, a.first, a.second, b.first, b.second, 1.3, SCREEN_CYAN);
    }
    auto c0 = P(10, 24.5), c1 = P(40, 24.5);
    Stroke(l, c0.first, c0.second, c1.first, c1.second, 1.0, SCREEN_DIM);
    struct Callout {
        double x, y;
        int lx, ly;
        const char *label;
    };
    const Callout callouts[] = {{13.5, 24.5, 10, 24, "HELM"}, {42.5, 24.5, 152, 24, "DRIVE"},
                                {33, 12, 152, 88, "SHIELD"}, {26, 36, 10, 88, "HULL"}};
    for (const Callout &c : callouts) {
        auto p = P(c.x, c.y);
        int tw = Text_Width(f, c.label);
        double ex = c.lx > sx ? c.lx - 3 : c.lx + tw + 2;
        Stroke(l, p.first, p.second, ex, c.ly + 4.5, 0.8, SCREEN_DIM);
        Text(l, f, c.lx, c.ly, SCREEN_CYAN, c.label);
    }
}

// System bars: all green, as they stand at launch.
void Paint_System_Bars(Layer &l, FONT *f)
{
    struct Bar {
        const char *label;
        double level;
    };
    const Bar bars[] = {{"REACTOR", 0.92}, {"SHIELD", 1.0}, {"HULL", 1.0}, {"LIFE SUP", 0.86}, {"CARGO", 0.18}};
    int by = 21;
    for (const Bar &b : bars) {
        Text(l, f, 198, by, Rgb{0.55, 0.8, 0.82}, b.label);
        Box(l, 198, by + 10, 267, by + 13, 0, Rgb{0.03, 0.1, 0.11}, 0, false);
        int fill = static_cast<int>(69 * b.level);
        for (int x = 198; x <= 198 + fill; x++)
            for (int yy = by + 10; yy <= by + 13; yy++)
                Over(l, x, yy, x % 3 == 2 ? Rgb{0.1, 0.4, 0.2} : Rgb{0.35, 0.95, 0.5}, 1);
        by += 16;
    }
}

// A contact on the scope: a soft dot over the 7 x 7 pixels round (cx, cy).
void Paint_Contact(Layer &l, double cx, double cy)
{
    for (int y = static_cast<int>(cy) - 3; y <= static_cast<int>(cy) + 3; y++)
        for (int x = static_cast<int>(cx) - 3; x <= static_cast<int>(cx) + 3; x++) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            Glow(l, x, y, Rgb{0.6, 1.0, 0.7}, std::exp(-(dx * dx + dy * dy) * 0.6));
        }
}

// The scope: rings and a sweep over a round screen, and a few contacts.
void Paint_Scope(Layer &l)
{
    const double ox = 324, oy = 61, R = 37;
    For_Each_Pixel_Within(l, ox, oy, R + 1.5, [&](int x, int y, double dx, double dy, double d) {
        double ring = 0;
        for (double rr : {R, R * 0.66, R * 0.33})
            ring = std::max(ring, Clamp01(0.8 - std::fabs(d - rr)));
        double cross = (std::fabs(dx) < 0.5 || std::fabs(dy) < 0.5) ? 0.6 : 0;
        double a = std::atan2(dy, dx);
        double sweep_angle = std::fmod(a + PI * 2 - 0.9, PI * 2);
        double sweep = d < R ? std::exp(-sweep_angle * 2.2) * 0.45 : 0;
        Over(l, x, y, Rgb{0.05, 0.25, 0.22}, d < R ? sweep + 0.2 : 0);
        Glow(l, x, y, SCREEN_CYAN, std::max(ring * 0.7, cross * 0.5));
        Glow(l, x, y, Rgb{0.3, 1.0, 0.6}, sweep * 0.5);
    });
    const double contacts[][2] = {{312, 46}, {343, 72}, {305, 80}};
    for (const auto &c : contacts)
        Paint_Contact(l, c[0], c[1]);
}

// A thin glass sheen over the whole screen.
void Paint_Sheen(Layer &l)
{
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            double sheen = Smoothstep(0.55, 1.0, 1 - (x + 2.2 * y) / 300.0) * 0.05;
            Glow(l, x, y, Rgb{0.5, 0.7, 0.8}, sheen);
        }
}

void Paint_Main_Panel(Layer &l, FONT *f)
{
    Paint_Screen_Glass(l);
    Paint_Screen_Headings(l, f);
    Paint_Schematic(l, f);
    Paint_System_Bars(l, f);
    Paint_Scope(l);
    Paint_Sheen(l);
}

void Legend_Frame(Layer &l, FONT *f, const char *title, const char *scale)
{
    Box(l, 0, 0, l.w - 1, l.h - 1, 5, Rgb{0.1, 0.12, 0.16}, 2, true, 41);
    Text_Shadowed(l, f, 7, 4, PALE, title);
    Text(l, f, l.w - 7 - Text_Width(f, scale), 4, AMBER, scale);
    // Plates under the readout, marked X and Y.
    Plate(l, LEGEND_READOUT_X1 - 5, LEGEND_READOUT_Y - 4, LEGEND_READOUT_X1 + 49, LEGEND_READOUT_Y + 10);
    Plate(l, LEGEND_READOUT_X2 - 5, LEGEND_READOUT_Y - 4, LEGEND_READOUT_X2 + 51, LEGEND_READOUT_Y + 10);
    Text(l, f, LEGEND_READOUT_X1 - 12, LEGEND_READOUT_Y, PALE, "X");
    Text(l, f, LEGEND_READOUT_X2 - 12, LEGEND_READOUT_Y, PALE, "Y");
}

// A map's scale as its legend prints it: one map pixel is `divisor` units.
std::string Map_Scale(int divisor)
{
    return "1:" + std::to_string(divisor);
}

void Paint_Near_Legend(Layer &l, FONT *f)
{
    Legend_Frame(l, f, "NEAR MAP", Map_Scale(NEAR_MAP_DIVISOR).c_str());
}

// The far map's scale bar at row y, labelled with the units its pixels span.
void Paint_Far_Scale_Bar(Layer &l, FONT *f, int y)
{
    constexpr int left = 10, pixels = 40;
    for (int x = left; x <= left + pixels; x++)
        Over(l, x, y + 4, PALE, 1);
    for (int dy = 1; dy <= 7; dy++) {
        Over(l, left, y + dy, PALE, 1);
        Over(l, left + pixels, y + dy, PALE, 1);
    }
    Text(l, f, 58, y, Rgb{0.6, 0.62, 0.66}, std::to_string(pixels * FAR_MAP_DIVISOR).c_str());
}

void Paint_Far_Legend(Layer &l, FONT *f)
{
    Legend_Frame(l, f, "FAR MAP", Map_Scale(FAR_MAP_DIVISOR).c_str());
    // The bezel round the radar copy, and the copy's black.
    const int rx = LEGEND_RADAR_X, ry = LEGEND_RADAR_Y, radar_end = RADAR_COPY_SIZE - 1;
    Box(l, rx - 4, ry - 4, rx + radar_end + 4, ry + radar_end + 4, 3, Rgb{0.12, 0.13, 0.15}, 3, false);
    Box(l, rx, ry, rx + radar_end, ry + radar_end, 0, Rgb{0, 0, 0}, 0, false);
    const char *radar = "RADAR";
    for (int i = 0; radar[i]; i++) {
        char letter[2] = {radar[i], 0};
        Text(l, f, 12, 66 + i * 11, ETCH, letter);
    }

    // The key: each star icon by name.
    Text_Shadowed(l, f, 8, 156, PALE, "STARS");
    for (int x = 8; x <= 135; x++)
        Over(l, x, 167, Rgb{0.3, 0.32, 0.36}, 1);
    struct Entry {
        Icon_Kind icon;
        Sprite_Id sprite;   // the icon as the radar sheet holds it, for its size
        const char *name;
    };
    const Entry entries[] = {{ICON_YELLOW_STAR, RECT_RADAR_YELLOWSUN, "Yellow star"},
                             {ICON_RED_GIANT, RECT_RADAR_REDGIANT, "Red giant"},
                             {ICON_BLUE_GIANT, RECT_RADAR_BLUE_STAR, "Blue giant"},
                             {ICON_BLACK_HOLE, RECT_RADAR_BLACKHOLE, "Black hole"}};
    int y = 173;
    for (const Entry &e : entries) {
        // Centred in a column as wide as the widest icon, 19 pixels.
        const int size = SPRITE_ATLAS[e.sprite].w;
        Layer icon = Paint_Icon(e.icon, size);
        Over_Layer(l, icon, 10 + (19 - size) / 2, y);
        Text(l, f, 36, y + 5, AMBER, e.name);
        y += 25;
    }
    Layer arrow = Paint_Map_Arrow();
    Over_Layer(l, arrow, 12, y + 3);
    Text(l, f, 36, y + 5, AMBER, "Your ship");
    y += 32;
    const char *note[] = {"Planets show on the", "near map: press 2."};
    for (const char *line : note) {
        Text(l, f, 8, y, Rgb{0.6, 0.62, 0.66}, line);
        y += 12;
    }
    Paint_Far_Scale_Bar(l, f, y + 10);
}

}  // namespace

int Save_Gui_Sheet(const char *dir, FONT *f)
{
    return Paint_Atlas_Sheet(dir, SHEET_GUI_OVERLAY, [f](BITMAP *sheet) {
        Paint_Sprite(sheet, RECT_GUI_OVERLAY_BMP, [f](Layer &l) { Paint_Overlay(l, f); });
        Paint_Sprite(sheet, RECT_GUI_MAIN_BMP, [f](Layer &l) { Paint_Main_Panel(l, f); });
        Paint_Sprite(sheet, RECT_ZOOM_STATUS_PIC_1, [f](Layer &l) { Paint_Near_Legend(l, f); });
        Paint_Sprite(sheet, RECT_ZOOM_STATUS_PIC_2, [f](Layer &l) { Paint_Far_Legend(l, f); });
    });
}
