// Compares a screenshot of the real game window with the same frame drawn
// headless from the same artwork: the game at rest at its start point, with
// the given keys held, or flown from there with Up held. Every pixel must
// match except the frame count line, which depends on when the screenshot
// was taken.
// usage: frame_match SCREENSHOT DATA_DIR KEYS DEPTH [X,Y,W,H]
//   SCREENSHOT: the window's drawing area, 800 x 600, as BMP or PNG; or
//   shown at a whole number of its pixels to each of the frame's (1600 x
//   1200 at two), each of the frame's pixels a block of them all alike
//   KEYS: e.g. "1", "2", "3", "s"; or up:VELOCITY:X, the ship flown from the
//   start with Up held until the debug text reads VELOCITY, then on until it
//   reads X (both as the game prints them, e.g. up:1.250000:-6.875000);
//   DEPTH: the game's colour depth, 15, 16 or 32,
//   or 16:15 for a game drawing at 16 bits on a 15-bit screen (under Wine a
//   15-bit X screen is a 16-bit desktop, and Wine cuts each pixel down);
//   X,Y,W,H: a box left out, where a window system paints its pointer into
//   the window itself (under X the pointer is no part of a screenshot)
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "artwork/asset_loading.h"
#include "artwork/assets.h"
#include "png_bitmap.h"
#include "program/frame_loop.h"
#include "world/records.h"
#include "world/seed.h"

namespace {

int Key_Code(char c)
{
    switch (c) {
    case '1': return KEY_1;
    case '2': return KEY_2;
    case '3': return KEY_3;
    case 's': return KEY_S;
    case 'a': return KEY_A;
    default: return -1;
    }
}

// The X server's true-colour layout, red in the high bits. Without a window
// the library packs red low, and its translucency arithmetic rounds a little
// differently per channel position, so the headless frame takes the layout
// the window has.
void Use_Window_Pixel_Layout()
{
    _rgb_r_shift_15 = 10;
    _rgb_g_shift_15 = 5;
    _rgb_b_shift_15 = 0;
    _rgb_r_shift_16 = 11;
    _rgb_g_shift_16 = 5;
    _rgb_b_shift_16 = 0;
    _rgb_r_shift_32 = 16;
    _rgb_g_shift_32 = 8;
    _rgb_b_shift_32 = 0;
}

// Whether a pixel of the headless frame shows as the screenshot's 8-bit
// channels: at 15 and 16 bits only the top 5 (6 for green at 16) survive the screen.
bool Same(int pixel, int depth, int shown, int shot_pixel)
{
    const int r = getr24(shot_pixel), g = getg24(shot_pixel), b = getb24(shot_pixel);
    if (depth == 16 && shown == 15)
        return ((pixel >> 11) & 31) == r >> 3 && ((pixel >> 6) & 31) == g >> 3 && (pixel & 31) == b >> 3;
    if (depth == 15)
        return ((pixel >> 10) & 31) == r >> 3 && ((pixel >> 5) & 31) == g >> 3 && (pixel & 31) == b >> 3;
    if (depth == 16)
        return ((pixel >> 11) & 31) == r >> 3 && ((pixel >> 5) & 63) == g >> 2 && (pixel & 31) == b >> 3;
    return getr32(pixel) == r && getg32(pixel) == g && getb32(pixel) == b;
}

// A number as the debug text prints it.
std::string Printed(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

// The most frames a flight is looked through for the debug text it reads.
constexpr int MOST_FLOWN_FRAMES = 100000;

// Flies from the start with Up held until the velocity reads `velocity`,
// then on until x reads `x`; false when no frame of that flight reads both.
bool Fly(const std::string &velocity, const std::string &x)
{
    const Vessel_Record &player = Space_Vessel[PLAYER];
    int frames = 0;
    key[KEY_UP] = 1;
    while (Printed(player.velocity) != velocity) {
        if (++frames > MOST_FLOWN_FRAMES)
            return false;
        Run_Frame_Pass();
    }
    key[KEY_UP] = 0;
    while (Printed(player.x) != x) {
        if (++frames > MOST_FLOWN_FRAMES)
            return false;
        Run_Frame_Pass();
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if ((argc != 5 && argc != 6) || install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 2;
    int left_out[4] = {0, 0, 0, 0};   // x, y, w, h
    if (argc == 6 && std::sscanf(argv[5], "%d,%d,%d,%d", &left_out[0], &left_out[1], &left_out[2],
                                 &left_out[3]) != 4)
        return 2;
    int depth = 0, shown = 0;
    if (std::sscanf(argv[4], "%d:%d", &depth, &shown) == 1)
        shown = depth;
    if ((depth != 15 && depth != 16 && depth != 32) || (shown != depth && !(depth == 16 && shown == 15)))
        return 2;
    Let_Load_Bitmap_Read_Png();
    set_color_depth(24);
    BITMAP *shot = load_bitmap(argv[1], NULL);
    Use_Window_Pixel_Layout();
    set_color_depth(depth);
    if (!shot || chdir(argv[2]) != 0)
        return 2;
    // The screenshot program only wrote the file: it must be the window's
    // 800 x 600, or a whole number of its pixels to each of the frame's.
    const int scale = shot->w / 800;
    if (scale < 1 || shot->w != 800 * scale || shot->h != 600 * scale) {
        std::fprintf(stderr, "the screenshot is %d x %d, not the window's 800 x 600 or a whole number of it\n",
                     shot->w, shot->h);
        return 2;
    }
    char why[ASSET_ERROR_SIZE];
    if (!Load_Assets(why)) {
        std::fprintf(stderr, "%s\n", why);
        return 2;
    }
    Init_Game_Data();

    // A few frames at rest, then the keys, as the window saw them.
    for (int i = 0; i < 3; i++)
        Run_Frame_Pass();
    const std::string keys = argv[3];
    if (keys.rfind("up:", 0) == 0) {
        const size_t colon = keys.find(':', 3);
        if (colon == std::string::npos)
            return 2;
        if (!Fly(keys.substr(3, colon - 3), keys.substr(colon + 1))) {
            std::fprintf(stderr, "no frame of a flight with Up held reads %s\n", keys.c_str());
            return 2;
        }
    } else {
        for (char k : keys) {
            const int code = Key_Code(k);
            if (code < 0)
                return 2;
            key[code] = 1;
        }
        Run_Frame_Pass();
        for (int i = 0; i < KEY_MAX; i++)
            key[i] = 0;
        Run_Frame_Pass();
    }

    int wrong = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < 600; y++) {
        if (y >= 10 && y < 20)
            continue;   // "Frames Drawn: ..." differs by design
        for (int x = 0; x < 800; x++) {
            if (x >= left_out[0] && x < left_out[0] + left_out[2] && y >= left_out[1] &&
                y < left_out[1] + left_out[3])
                continue;
            // Each pixel of the frame a block of scale x scale, all of it alike.
            bool alike = true;
            for (int j = 0; j < scale; j++)
                for (int i = 0; i < scale; i++)
                    alike = alike && Same(getpixel(Buffer, x, y), depth, shown,
                                          getpixel(shot, x * scale + i, y * scale + j));
            if (!alike && wrong++ == 0) {
                first_x = x;
                first_y = y;
            }
        }
    }
    if (wrong) {
        std::printf("%d pixels differ, the first at (%d, %d)\n", wrong, first_x, first_y);
        return 1;
    }
    std::printf("the window matches the headless frame\n");
    return 0;
}
END_OF_MAIN()
