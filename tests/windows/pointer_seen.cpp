// Tells what pointer the X server shows now, wherever the mouse is: its size,
// its hot spot, and how many of its pixels are seen (not fully see-through).
// A window program that hides the system's pointer over its window shows one
// with no pixel seen; one that paints its own arrow into the window leaves
// the pointer as it was.
// usage: pointer_seen   (prints "WIDTHxHEIGHT hot X,Y seen N"; exit 1 without XFixes)
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    int event_base, error_base;
    if (!XFixesQueryExtension(display, &event_base, &error_base)) {
        std::fprintf(stderr, "the X server has no XFixes, which tells the pointer's picture\n");
        return 1;
    }
    XFixesCursorImage *image = XFixesGetCursorImage(display);
    if (!image) {
        std::fprintf(stderr, "the X server gave no picture of its pointer\n");
        return 1;
    }
    int seen = 0;
    // Each pixel is 32-bit ARGB in an unsigned long, its alpha the top byte.
    for (int i = 0; i < image->width * image->height; i++)
        if ((image->pixels[i] >> 24) & 0xFF)
            seen++;
    std::printf("%dx%d hot %d,%d seen %d\n", image->width, image->height, image->xhot, image->yhot, seen);
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
