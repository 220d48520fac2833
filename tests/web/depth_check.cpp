// Judges a screenshot of depths_page's canvas: every pixel of each bar, in
// the top half and the bottom, the colour the library gives the bar's colour
// at that depth, in the web screen's pixel layout (red in the high bits), as
// the canvas must show it.
// usage: depth_check SCREENSHOT.png DEPTH
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "depth_bars.h"
#include "png_bitmap.h"

int main(int argc, char **argv)
{
    if (argc != 3 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 2;
    const int depth = std::atoi(argv[2]);
    if (depth != 15 && depth != 16 && depth != 24 && depth != 32)
        return 2;
    // The screen's layout, as the web screen driver sets it.
    _rgb_r_shift_15 = 10, _rgb_g_shift_15 = 5, _rgb_b_shift_15 = 0;
    _rgb_r_shift_16 = 11, _rgb_g_shift_16 = 5, _rgb_b_shift_16 = 0;
    _rgb_r_shift_24 = 16, _rgb_g_shift_24 = 8, _rgb_b_shift_24 = 0;
    _rgb_r_shift_32 = 16, _rgb_g_shift_32 = 8, _rgb_b_shift_32 = 0;
    Let_Load_Bitmap_Read_Png();
    set_color_depth(24);
    BITMAP *shot = load_bitmap(argv[1], NULL);
    if (!shot || shot->w != BARS_WIDTH || shot->h != BARS_HEIGHT) {
        std::fprintf(stderr, "the screenshot is not the canvas's %d x %d\n", BARS_WIDTH, BARS_HEIGHT);
        return 2;
    }
    int wrong = 0;
    for (int i = 0; i < BAR_COUNT; i++) {
        const Bar_Colour &c = BAR_COLOURS[i];
        const int pixel = makecol_depth(depth, c.r, c.g, c.b);
        const int r = getr_depth(depth, pixel), g = getg_depth(depth, pixel), b = getb_depth(depth, pixel);
        for (int y = 0; y < BARS_HEIGHT; y++)
            for (int x = i * BAR_WIDTH; x < (i + 1) * BAR_WIDTH; x++) {
                const int shown = getpixel(shot, x, y);
                if ((getr24(shown) != r || getg24(shown) != g || getb24(shown) != b) && wrong++ == 0)
                    std::printf("at %d bits (%d, %d) shows (%d, %d, %d), not (%d, %d, %d)\n", depth, x, y,
                                getr24(shown), getg24(shown), getb24(shown), r, g, b);
            }
    }
    if (wrong) {
        std::printf("%d pixels differ\n", wrong);
        return 1;
    }
    std::printf("every bar shows its colour at %d bits\n", depth);
    return 0;
}
END_OF_MAIN()
