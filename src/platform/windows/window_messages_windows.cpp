// The one hook of the game's window, handing each message to every part of
// the Windows side that watches for one.
#include "platform/windows/window_messages.h"

#include <atomic>

namespace {

constexpr int MOST_WATCHERS = 4;
Window_Watcher Watchers[MOST_WATCHERS];
// Read on the window thread while the game's thread may still add one: a
// watcher is in place before it is counted.
std::atomic<int> Watcher_Count{0};

int Hand_On(HWND, UINT message, WPARAM wparam, LPARAM, int *)
{
    const int count = Watcher_Count.load(std::memory_order_acquire);
    for (int i = 0; i < count; i++)
        Watchers[i](message, wparam);
    return 1;   // the library goes on with the message as before
}

}  // namespace

void Watch_Window_Messages(Window_Watcher watcher)
{
    // Watchers are added on the game's thread alone.
    const int count = Watcher_Count.load(std::memory_order_relaxed);
    for (int i = 0; i < count; i++)
        if (Watchers[i] == watcher)
            return;
    if (count < MOST_WATCHERS) {
        Watchers[count] = watcher;
        Watcher_Count.store(count + 1, std::memory_order_release);
    }
    win_set_msg_pre_proc(Hand_On);
}
