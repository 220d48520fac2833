// A program for the game's page in place of the game, for the web screen's
// test of each colour depth: at the depth the page's address asks for
// (?depth=15, 16, 24 or 32), the bars of depth_bars.h, the top half copied
// from a memory bitmap and the bottom half drawn on the screen itself, sent
// to the canvas; then it waits, showing them.
#include <allegro.h>
#include <emscripten.h>

#include "depth_bars.h"

namespace {

EM_JS(int, Asked_Depth, (void), {
    return Number(new URLSearchParams(location.search).get('depth')) || 32;
});

}  // namespace

int main()
{
    if (allegro_init() != 0 || install_timer() != 0)
        return 1;
    set_color_depth(Asked_Depth());
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, BARS_WIDTH, BARS_HEIGHT, 0, 0) != 0) {
        allegro_message("%s\n", allegro_error);
        return 1;
    }
    BITMAP *top = create_bitmap(BARS_WIDTH, BARS_HEIGHT / 2);
    for (int i = 0; i < BAR_COUNT; i++) {
        const Bar_Colour &c = BAR_COLOURS[i];
        const int left = i * BAR_WIDTH, right = left + BAR_WIDTH - 1;
        rectfill(top, left, 0, right, BARS_HEIGHT / 2 - 1, makecol(c.r, c.g, c.b));
        rectfill(screen, left, BARS_HEIGHT / 2, right, BARS_HEIGHT - 1, makecol(c.r, c.g, c.b));
    }
    blit(top, screen, 0, 0, 0, 0, top->w, top->h);
    web_send_now();
    for (;;)
        rest(1000);
}
END_OF_MAIN()
