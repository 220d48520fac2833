// The window a helper acts on, found by its title: the game's (its message
// boxes bear the same title, but another class). Says on standard error
// when there is none.
#pragma once

#include <windows.h>

#include <cstdio>

inline HWND Window_Titled(const char *title)
{
    const HWND window = FindWindowA(nullptr, title);
    if (!window)
        std::fprintf(stderr, "no window titled %s\n", title);
    return window;
}
