// The desktop's icons and the window's, cut from the game's emblem.
#pragma once

// Into `dir`: hicolor/SIZExSIZE/apps/vasteron.png for each size of the icon
// theme, the same sizes in vasteron.ico for the Windows program, and
// vasteron.xpm for the window; 0 on success.
int Save_Desktop_Icons(const char *dir);
