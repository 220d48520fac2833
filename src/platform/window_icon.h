// The window's own icon, shown by the window manager in the title bar and
// the task switcher.
#pragma once

// Hands the library the game's emblem as the icon of the window it will
// open. Called before the library starts: it reads the icon when it makes
// the window.
void Set_Window_Icon();
