// Reads a number off a screenshot of the game's debug text, matched glyph by
// glyph against the game's own font: the frame count (line 1), the velocity
// (2), or the x (3) or y (4) position. Prints it, or exits 1 when none is found.
// usage: read_debug_text SCREENSHOT FONT.pcx LINE   (SCREENSHOT a BMP or PNG)
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "debug_corner.h"
#include "png_bitmap.h"

int main(int argc, char **argv)
{
    if (argc != 4 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 2;
    const int line = std::atoi(argv[3]);
    if (line < 1 || line > 4)
        return 2;
    Let_Load_Bitmap_Read_Png();
    set_color_depth(24);
    BITMAP *shot = load_bitmap(argv[1], NULL);
    PALETTE palette;
    FONT *f = load_font(argv[2], palette, NULL);
    if (!shot || !f)
        return 2;
    std::string value;
    if (!Read_Debug_Number(shot, f, line, value))
        return 1;
    std::printf("%s\n", value.c_str());
    return 0;
}
END_OF_MAIN()
