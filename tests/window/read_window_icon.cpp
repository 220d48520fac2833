// Reads a window's icon back from the X server, as a window manager does
// (the icon pixmap and mask of its WM hints), and compares it pixel by pixel
// with an XPM file. Prints what differs; exits 0 when they are the same.
// usage: read_window_icon WINDOW_ID ICON.xpm
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/xpm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// An XPM colour as 0xRRGGBB, or -1 for "None" (transparent).
long Xpm_Colour(const XpmColor &c)
{
    const char *name = c.c_color;
    if (!name || std::strcmp(name, "None") == 0)
        return -1;
    if (name[0] != '#' || std::strlen(name) != 7)
        return -2;
    return std::strtol(name + 1, nullptr, 16);
}

// A pixel of a true-colour image as 0xRRGGBB, assuming 8 bits a channel.
long Rgb_Of(XImage *image, int x, int y)
{
    const unsigned long p = XGetPixel(image, x, y);
    auto channel = [p](unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            shift++;
        }
        return static_cast<long>((p >> shift) & mask);
    };
    return channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
}

// A colour for the report: its hex, or "clear".
std::string Describe(long colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06lx", colour);
    return colour < 0 ? "clear" : text;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: read_window_icon WINDOW_ID ICON.xpm\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    XpmImage expected;
    if (XpmReadFileToXpmImage(argv[2], &expected, nullptr) != XpmSuccess) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }

    const Window window = std::strtoul(argv[1], nullptr, 0);
    XWMHints *hints = XGetWMHints(display, window);
    if (!hints || !(hints->flags & IconPixmapHint)) {
        std::printf("the window has no icon pixmap\n");
        return 1;
    }
    Window root;
    int x0, y0;
    unsigned w, h, border, depth;
    XGetGeometry(display, hints->icon_pixmap, &root, &x0, &y0, &w, &h, &border, &depth);
    if (w != expected.width || h != expected.height) {
        std::printf("the icon is %u x %u, not %u x %u\n", w, h, expected.width, expected.height);
        return 1;
    }
    XImage *image = XGetImage(display, hints->icon_pixmap, 0, 0, w, h, AllPlanes, ZPixmap);
    XImage *mask = (hints->flags & IconMaskHint) ? XGetImage(display, hints->icon_mask, 0, 0, w, h, 1, ZPixmap)
                                                  : nullptr;
    if (!image) {
        std::printf("the icon pixmap cannot be read\n");
        return 1;
    }
    // The image's channel masks come from the screen's visual.
    Visual *visual = DefaultVisual(display, DefaultScreen(display));
    image->red_mask = visual->red_mask;
    image->green_mask = visual->green_mask;
    image->blue_mask = visual->blue_mask;

    int wrong = 0;
    for (unsigned y = 0; y < h; y++)
        for (unsigned x = 0; x < w; x++) {
            const long want = Xpm_Colour(expected.colorTable[expected.data[y * w + x]]);
            const bool shown = !mask || XGetPixel(mask, x, y);
            const long got = shown ? Rgb_Of(image, x, y) : -1;
            if (got != want && wrong++ < 5)
                std::printf("pixel (%u, %u) is %s, not %s\n", x, y, Describe(got).c_str(), Describe(want).c_str());
        }
    if (wrong)
        std::printf("%d of %u pixels differ\n", wrong, w * h);
    return wrong ? 1 : 0;
}
