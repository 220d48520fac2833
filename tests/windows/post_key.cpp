// Posts the window titled TITLE a key message of a key going down, COUNT
// times, PAUSE_MS apart, with no key held: what the window hears of a key
// whose release went elsewhere, as to the secure desktop of a UAC prompt,
// Ctrl+Alt+Del or Win+L. KEY is "up" (the up arrow) or "escape".
// usage: post_key.exe TITLE KEY COUNT PAUSE_MS
//   (exit status: 0 posted, 1 no such window or key, 2 refused)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "window_titled.h"

namespace {

// A key message's lparam: one press, the key's scancode, and whether it is
// one of the extended keys, as the up arrow is.
LPARAM Key_Down(UINT scancode, bool extended)
{
    return static_cast<LPARAM>(1 | (scancode << 16) | (extended ? 1u << 24 : 0));
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 5)
        return 1;
    const HWND window = Window_Titled(argv[1]);
    if (!window)
        return 1;
    UINT vkey, scancode;
    bool extended;
    if (std::strcmp(argv[2], "up") == 0) {
        vkey = VK_UP, scancode = 0x48, extended = true;
    } else if (std::strcmp(argv[2], "escape") == 0) {
        vkey = VK_ESCAPE, scancode = 0x01, extended = false;
    } else {
        std::fprintf(stderr, "no key %s\n", argv[2]);
        return 1;
    }
    const int count = std::atoi(argv[3]), pause_ms = std::atoi(argv[4]);
    for (int i = 0; i < count; i++) {
        if (i > 0)
            Sleep(static_cast<DWORD>(pause_ms));
        if (!PostMessageW(window, WM_KEYDOWN, vkey, Key_Down(scancode, extended))) {
            std::fprintf(stderr, "the window refused the key message\n");
            return 2;
        }
    }
    return 0;
}
