// Reads a number off a screenshot of the game's debug text, matched glyph by
// glyph against the game's own font: the frame count (line 1), the velocity
// (2), or the x (3) or y (4) position. Prints it, or exits 1 when none is found.
// usage: read_debug_text SCREENSHOT FONT.pcx LINE   (SCREENSHOT a BMP or PNG)
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "png_bitmap.h"

namespace {

const char *const LABELS[] = {"Frames Drawn: ", "Current Velocity: ", "X Screen Position: ",
                              "Y Screen Position: "};

// The debug text is amber (255, 150, 20); at 16 bits it arrives rounded.
bool Is_Amber(int c)
{
    return getr24(c) > 200 && getg24(c) > 110 && getg24(c) < 190 && getb24(c) < 70;
}

// How many pixels disagree between `text` rendered at (x, y) and the amber
// pixels of the screenshot in the text's box.
int Mismatch(BITMAP *shot, FONT *f, int x, int y, const std::string &text)
{
    const int w = text_length(f, text.c_str());
    const int h = text_height(f);
    BITMAP *ref = create_bitmap(w, h);
    clear_to_color(ref, 0);
    textout_ex(ref, f, text.c_str(), 0, 0, makecol(255, 255, 255), -1);
    int wrong = 0;
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if ((getpixel(ref, i, j) != 0) != Is_Amber(getpixel(shot, x + i, y + j)))
                wrong++;
    destroy_bitmap(ref);
    return wrong;
}

}  // namespace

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

    const int top = 10 * line;
    const std::string label = LABELS[line - 1];
    if (Mismatch(shot, f, 10, top, label) != 0)
        return 1;
    // At each place the widest glyph that matches exactly: a narrow one such
    // as "." could match the left edge of a wider one.
    std::string value;
    for (;;) {
        char found = 0;
        int found_width = 0;
        for (char c : std::string("0123456789.-")) {
            const std::string candidate = label + value + c;
            const int width = text_length(f, candidate.c_str());
            if (width > found_width && Mismatch(shot, f, 10, top, candidate) == 0) {
                found = c;
                found_width = width;
            }
        }
        if (!found)
            break;
        value += found;
    }
    if (value.empty())
        return 1;
    std::printf("%s\n", value.c_str());
    return 0;
}
END_OF_MAIN()
