// Reads the frame count off a screenshot of the game: the number after
// "Frames Drawn: " in the top debug line, matched glyph by glyph against the
// game's own font. Prints the number, or exits 1 when no number is found.
// usage: read_frames SCREENSHOT.bmp FONT.pcx
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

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
    if (argc != 3 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 2;
    set_color_depth(24);
    BITMAP *shot = load_bitmap(argv[1], NULL);
    PALETTE palette;
    FONT *f = load_font(argv[2], palette, NULL);
    if (!shot || !f)
        return 2;

    const std::string prefix = "Frames Drawn: ";
    if (Mismatch(shot, f, 10, 10, prefix) != 0)
        return 1;
    std::string digits;
    for (;;) {
        char best = 0;
        for (char d = '0'; d <= '9'; d++)
            if (Mismatch(shot, f, 10, 10, prefix + digits + d) == 0)
                best = d;
        if (!best)
            break;
        digits += best;
    }
    if (digits.empty())
        return 1;
    std::printf("%s\n", digits.c_str());
    return 0;
}
END_OF_MAIN()
