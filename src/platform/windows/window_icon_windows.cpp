// The window's own icon on Windows: the game's emblem at every size of the
// icon theme, carried in the program file as the icon resource the library
// asks for by name ("allegro_icon") when it makes the window. Explorer shows
// the same icon for the program file.
#include "platform/window_icon.h"

void Set_Window_Icon()
{
    // Nothing to hand over: the resource is already in the program file.
}
