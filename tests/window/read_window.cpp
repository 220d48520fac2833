// Answers a window test's questions about the game's window from the X
// server itself, as a desktop and its window manager read them, so that no
// other program's printed report is read and no version of one can change a
// verdict. Each question is a rule; every rule given is checked.
//   read_window WINDOW_ID RULE...      (WINDOW_ID a number, or "root")
//     size W H             the window's drawing area is W x H pixels
//     depth D              the window is D bits deep
//     title TEXT           WM_NAME is the string TEXT
//     utf8-title TEXT      _NET_WM_NAME is the UTF-8 string TEXT
//     class INSTANCE CLASS WM_CLASS names INSTANCE, then CLASS
//     pid PID              _NET_WM_PID is PID
//     machine NAME         WM_CLIENT_MACHINE is the string NAME
//     framed               a window manager framed it: its parent is not the root
//     pointer-at X Y       the pointer is at (X, Y) of the window
//     icon ICON.xpm        the icon pixmap and mask of its WM hints show ICON.xpm, pixel for pixel
//   read_window WINDOW_ID area
//     prints "WIDTHxHEIGHT+X+Y": the window's drawing area on the root window
// Prints one line for each rule that does not hold, saying what was found;
// exits 0 when all hold, 1 when one does not, 2 when the window, a file or
// the rules cannot be read.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/xpm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

Display *display;
Window window;
bool x_error;

int Note_Error(Display *, XErrorEvent *)
{
    x_error = true;
    return 0;
}

// Parses a whole decimal number; false when TEXT is not one.
bool Number(const char *text, long &value)
{
    char *end;
    value = std::strtol(text, &end, 10);
    return *text && !*end;
}

std::string Quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

std::string Atom_Name(Atom atom)
{
    char *name = XGetAtomName(display, atom);
    const std::string text = name ? name : "unnamed";
    if (name)
        XFree(name);
    return text;
}

// Checks that the property NAME is the string WANT, 8 bits a character, of
// type WANT_TYPE; says what it is when not.
bool Text_Is(const char *name, Atom want_type, const char *want)
{
    XTextProperty text{};
    if (!XGetTextProperty(display, window, &text, XInternAtom(display, name, False)) || !text.value) {
        std::printf("%s is not set, not %s\n", name, Quoted(want).c_str());
        return false;
    }
    const std::string got(reinterpret_cast<char *>(text.value), text.nitems);
    const bool typed = text.encoding == want_type && text.format == 8;
    XFree(text.value);
    if (!typed) {
        std::printf("%s is of type %s in %d bits, not the %s %s\n", name, Atom_Name(text.encoding).c_str(),
                    text.format, Atom_Name(want_type).c_str(), Quoted(want).c_str());
        return false;
    }
    if (got != want)
        std::printf("%s is %s, not %s\n", name, Quoted(got).c_str(), Quoted(want).c_str());
    return got == want;
}

bool Class_Is(const char *instance, const char *class_name)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint)) {
        std::printf("WM_CLASS is not set, not \"%s\", \"%s\"\n", instance, class_name);
        return false;
    }
    const bool same = std::strcmp(hint.res_name, instance) == 0 && std::strcmp(hint.res_class, class_name) == 0;
    if (!same)
        std::printf("WM_CLASS is \"%s\", \"%s\", not \"%s\", \"%s\"\n", hint.res_name, hint.res_class, instance,
                    class_name);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return same;
}

bool Pid_Is(long want)
{
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char *data = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) != Success || type != XA_CARDINAL || format != 32 || items != 1) {
        std::printf("_NET_WM_PID is not set as one CARDINAL, not %ld\n", want);
        if (data)
            XFree(data);
        return false;
    }
    // Format 32 arrives as longs, whatever the size of a long.
    const long got = static_cast<long>(*reinterpret_cast<unsigned long *>(data));
    XFree(data);
    if (got != want)
        std::printf("_NET_WM_PID is %ld, not %ld\n", got, want);
    return got == want;
}

bool Framed()
{
    Window root, parent, *children = nullptr;
    unsigned count;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return false;
    if (children)
        XFree(children);
    // The root itself has no parent, and no window manager frames it.
    const bool framed = parent != root && parent != None;
    if (!framed)
        std::printf("the window is %s: no window manager framed it\n",
                    parent == None ? "the root" : "a child of the root");
    return framed;
}

bool Pointer_At(long want_x, long want_y)
{
    Window root, child;
    int root_x, root_y, x, y;
    unsigned buttons;
    if (!XQueryPointer(display, window, &root, &child, &root_x, &root_y, &x, &y, &buttons)) {
        std::printf("the pointer is on another screen, not at (%ld, %ld) of the window\n", want_x, want_y);
        return false;
    }
    if (x != want_x || y != want_y)
        std::printf("the pointer is at (%d, %d) of the window, not at (%ld, %ld)\n", x, y, want_x, want_y);
    return x == want_x && y == want_y;
}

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

// 1 when the icon differs or is missing, 2 when the XPM cannot be read.
int Icon_Differs(const char *path)
{
    XpmImage expected;
    if (XpmReadFileToXpmImage(path, &expected, nullptr) != XpmSuccess) {
        std::fprintf(stderr, "read_window: cannot read %s\n", path);
        return 2;
    }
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
                std::printf("the icon's pixel (%u, %u) is %s, not %s\n", x, y, Describe(got).c_str(),
                            Describe(want).c_str());
        }
    if (wrong)
        std::printf("%d of the icon's %u pixels differ\n", wrong, w * h);
    return wrong ? 1 : 0;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: read_window WINDOW_ID RULE...\n"
                 "  rules: size W H, depth D, title TEXT, utf8-title TEXT, class INSTANCE CLASS,\n"
                 "         pid PID, machine NAME, framed, pointer-at X Y, icon ICON.xpm\n"
                 "       read_window WINDOW_ID area\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return Usage();
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "read_window: no display\n");
        return 2;
    }
    char *end;
    window = std::strcmp(argv[1], "root") == 0 ? DefaultRootWindow(display) : std::strtoul(argv[1], &end, 0);
    if (std::strcmp(argv[1], "root") != 0 && (!*argv[1] || *end))
        return Usage();
    XSetErrorHandler(Note_Error);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || x_error) {
        std::fprintf(stderr, "read_window: no window %s on %s\n", argv[1], DisplayString(display));
        return 2;
    }

    if (std::strcmp(argv[2], "area") == 0 && argc == 3) {
        Window child;
        int x, y;
        XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
        std::printf("%dx%d+%d+%d\n", attributes.width, attributes.height, x, y);
        return 0;
    }

    int verdict = 0;
    auto holds = [&verdict](bool rule) {
        if (!rule)
            verdict = 1;
    };
    long a, b;
    for (int i = 2; i < argc;) {
        const std::string rule = argv[i];
        const int left = argc - i - 1;
        if (rule == "size" && left >= 2 && Number(argv[i + 1], a) && Number(argv[i + 2], b)) {
            if (attributes.width != a || attributes.height != b)
                std::printf("the window is %d x %d, not %ld x %ld\n", attributes.width, attributes.height, a, b);
            holds(attributes.width == a && attributes.height == b);
            i += 3;
        } else if (rule == "depth" && left >= 1 && Number(argv[i + 1], a)) {
            if (attributes.depth != a)
                std::printf("the window is %d bits deep, not %ld\n", attributes.depth, a);
            holds(attributes.depth == a);
            i += 2;
        } else if (rule == "title" && left >= 1) {
            holds(Text_Is("WM_NAME", XA_STRING, argv[i + 1]));
            i += 2;
        } else if (rule == "utf8-title" && left >= 1) {
            holds(Text_Is("_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), argv[i + 1]));
            i += 2;
        } else if (rule == "class" && left >= 2) {
            holds(Class_Is(argv[i + 1], argv[i + 2]));
            i += 3;
        } else if (rule == "pid" && left >= 1 && Number(argv[i + 1], a)) {
            holds(Pid_Is(a));
            i += 2;
        } else if (rule == "machine" && left >= 1) {
            holds(Text_Is("WM_CLIENT_MACHINE", XA_STRING, argv[i + 1]));
            i += 2;
        } else if (rule == "framed") {
            holds(Framed());
            i += 1;
        } else if (rule == "pointer-at" && left >= 2 && Number(argv[i + 1], a) && Number(argv[i + 2], b)) {
            holds(Pointer_At(a, b));
            i += 3;
        } else if (rule == "icon" && left >= 1) {
            const int icon = Icon_Differs(argv[i + 1]);
            if (icon == 2)
                return 2;
            holds(icon == 0);
            i += 2;
        } else {
            std::fprintf(stderr, "read_window: the rule at \"%s\" is unknown or short of a value\n", argv[i]);
            return Usage();
        }
    }
    if (x_error) {
        std::fprintf(stderr, "read_window: the X server refused a request about window %s\n", argv[1]);
        return 2;
    }
    return verdict;
}
