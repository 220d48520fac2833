// The desktop's icons: the logo's emblem at the sizes of the icon theme, as
// PNG files and together as the Windows program's .ico file, and at the
// window's icon size as XPM data for the library. Below
// 64 pixels the emblem's banded, ringed world and its glow would blur into a
// smear, so the small sizes get a plainer emblem drawn to the pixel grid.
#include "desktop_icon.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ico_file.h"
#include "marks.h"
#include "png_file.h"
#include "sheets.h"
#include "xpm_file.h"

namespace {

// The sizes of the hicolor theme that desktops ask for.
constexpr int ICON_SIZES[] = {16, 32, 48, 64, 128, 256};
// The smallest size that still shows the full emblem.
constexpr int FULL_EMBLEM_SIZE = 64;
// The window's icon: the title bar and the task switcher scale it to theirs.
constexpr int WINDOW_ICON_SIZE = 48;

const Rgb NIGHT{0.05, 0.07, 0.17}, RIM{0.95, 0.55, 0.15};
const Rgb WORLD_LIT{0.45, 0.75, 0.85}, WORLD_DARK{0.12, 0.3, 0.5};
const Rgb GOLD{1.0, 0.88, 0.5}, EMBER{0.95, 0.42, 0.08}, EDGE{0.02, 0.02, 0.03};

// A disc's coverage at pixel (x, y).
double Disc(int x, int y, double cx, double cy, double r)
{
    return Clamp01(r - std::hypot(x + 0.5 - cx, y + 0.5 - cy) + 0.5);
}

// The plain emblem: a night disc in an orange rim, a two-tone world, and a
// bold V in gold with a dark edge. Every stroke is at least a pixel and a
// half wide, so none of it fades out at 16 pixels.
void Paint_Plain_Emblem(Layer &l)
{
    const double s = l.w, c = s / 2, R = s / 2 - 0.25;
    const double rim = std::max(1.2, s / 20);
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            Over(l, x, y, RIM, Disc(x, y, c, c, R));
            Over(l, x, y, NIGHT, Disc(x, y, c, c, R - rim));
        }
    // The world, lit from the upper left; at 16 pixels it would only be a
    // smudge between the arms of the V.
    const double wr = R * 0.42, wx = c, wy = c - R * 0.05;
    if (s >= 32)
        for (int y = 0; y < l.h; y++)
            for (int x = 0; x < l.w; x++) {
                const double lit = Clamp01(0.5 - ((x + 0.5 - wx) + (y + 0.5 - wy)) / (wr * 1.6));
                Over(l, x, y, Mix(WORLD_DARK, WORLD_LIT, lit), Disc(x, y, wx, wy, wr));
            }
    // Shorter arms at 16 pixels keep the V's tips clear of the rim.
    const double reach = s >= 32 ? 1.0 : 0.86;
    const double top = c - R * 0.5 * reach, bottom = c + R * 0.58 * reach, half = R * 0.52 * reach;
    const double width = std::max(1.6, s * 0.12), edge = std::max(0.8, s * 0.05);
    const double arms[2][4] = {{c - half, top, c, bottom}, {c, bottom, c + half, top}};
    for (const auto &a : arms)
        Stroke(l, a[0], a[1], a[2], a[3], width + 2 * edge, EDGE);
    for (int y = 0; y < l.h; y++) {
        const Rgb metal = Mix(GOLD, EMBER, Clamp01((y + 0.5 - top) / (bottom - top)));
        for (int x = 0; x < l.w; x++) {
            double d = 1e9;
            for (const auto &a : arms)
                d = std::min(d, Segment_Distance(x + 0.5, y + 0.5, a[0], a[1], a[2], a[3]));
            Over(l, x, y, metal, Clamp01(width / 2 - d + 0.5));
        }
    }
}

Layer Paint_Icon_Of_Size(int size)
{
    Layer icon = Make_Layer(size, size);
    if (size >= FULL_EMBLEM_SIZE)
        Paint_Emblem(icon, size / 2.0, size / 2.0, size * 62 / 128.0);
    else
        Paint_Plain_Emblem(icon);
    return icon;
}

}  // namespace

int Save_Desktop_Icons(const char *dir)
{
    int failed = 0;
    std::vector<Layer> icons;
    for (int size : ICON_SIZES) {
        const std::string folder = std::string(dir) + "/hicolor/" + std::to_string(size) + "x" +
                                   std::to_string(size) + "/apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            std::fprintf(stderr, "vasteron_paint: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
            return 1;
        }
        icons.push_back(Paint_Icon_Of_Size(size));
        failed |= Write_Png((folder + "/vasteron.png").c_str(), icons.back());
    }
    failed |= Write_Ico(Path_In(dir, "vasteron.ico").c_str(), icons);
    failed |= Write_Xpm(Path_In(dir, "vasteron.xpm").c_str(), "vasteron_xpm", Paint_Icon_Of_Size(WINDOW_ICON_SIZE));
    return failed;
}
