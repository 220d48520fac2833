// The window's own icon: the game's emblem, which the artwork painter writes
// at build time as XPM data (vasteron.xpm in the build tree's icons/).
#include "platform/window_icon.h"

// The library's X11 window icon, in standard XPM form. Its header for the
// X11 port is not installed, so it is declared here as the manual gives it.
extern "C" void *allegro_icon;

namespace {
#include "vasteron.xpm"
}  // namespace

void Set_Window_Icon()
{
    // The library only reads the strings; its pointer is not const.
    allegro_icon = const_cast<char **>(vasteron_xpm);
}
