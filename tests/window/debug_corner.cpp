// Grabbing the debug text's corner and reading its numbers.
#include "debug_corner.h"

#include <X11/Xutil.h>

#include <chrono>

namespace {

const char *const LABELS[] = {"Frames Drawn: ", "Current Velocity: ", "X Screen Position: ",
                              "Y Screen Position: "};

// One colour channel of a pixel, scaled to 8 bits.
int Channel(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        shift++;
    const unsigned long top = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / top);
}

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
    BITMAP *ref = create_bitmap_ex(24, w, h);
    clear_to_color(ref, 0);
    textout_ex(ref, f, text.c_str(), 0, 0, makecol24(255, 255, 255), -1);
    int wrong = 0;
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if ((getpixel(ref, i, j) != 0) != Is_Amber(getpixel(shot, x + i, y + j)))
                wrong++;
    destroy_bitmap(ref);
    return wrong;
}

}  // namespace

double Now_Seconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Grab_Corner(Display *display, Drawable drawable, int x, int y, BITMAP *into)
{
    const double before = Now_Seconds();
    XImage *image = XGetImage(display, drawable, x, y, CORNER_W, CORNER_H, AllPlanes, ZPixmap);
    const double after = Now_Seconds();
    if (!image)
        return -1;
    const Visual *visual = DefaultVisual(display, DefaultScreen(display));
    for (int j = 0; j < CORNER_H; j++)
        for (int i = 0; i < CORNER_W; i++) {
            const unsigned long p = XGetPixel(image, i, j);
            putpixel(into, i, j, makecol24(Channel(p, visual->red_mask), Channel(p, visual->green_mask),
                                           Channel(p, visual->blue_mask)));
        }
    XDestroyImage(image);
    return (before + after) / 2;
}

bool Read_Debug_Number(BITMAP *shot, FONT *f, int line, std::string &value)
{
    if (line < 1 || line > 4)
        return false;
    const int top = 10 * line;
    const std::string label = LABELS[line - 1];
    if (Mismatch(shot, f, 10, top, label) != 0)
        return false;
    // At each place the widest glyph that matches exactly: a narrow one such
    // as "." could match the left edge of a wider one.
    value.clear();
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
    return !value.empty();
}
