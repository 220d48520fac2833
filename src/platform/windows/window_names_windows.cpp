// The window's names on Windows. The taskbar and the task manager know the
// window by the program file it belongs to, which carries the game's icon and
// name as resources, and by its process, which the system always knows; the
// library titles the window. There is nothing more to name.
#include "platform/window_names.h"

void Set_Window_Class()
{
}

void Name_Window(const char *)
{
}
