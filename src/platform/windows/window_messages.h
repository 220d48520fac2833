// The library hands every message of the game's window to one hook, on its
// window thread, before its own handling. The Windows side of the seam shares
// that hook: each part watches for the messages it cares about.
#pragma once

#include <allegro.h>
#include <winalleg.h>

// Called with each message of the game's window, on the library's window
// thread; the library then handles the message as it would without.
using Window_Watcher = void (*)(UINT message, WPARAM wparam);

// Adds a watcher. One added again is not called twice; the hook has room
// for four (the Windows side has two), and one more is not added.
void Watch_Window_Messages(Window_Watcher watcher);
