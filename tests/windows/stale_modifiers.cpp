// Leaves the window titled TITLE believing Ctrl and Alt are held after they
// were let go where it never heard of it, as on the secure desktop after
// Ctrl+Alt+Del and Cancel, then tells it Escape went down. This program's
// own window takes the keyboard, and the test holds the keys on it: once
// Ctrl and Alt are down, the game's window is told of a key (F1, which the
// game reads nowhere) going down and up; once they are up again and Escape
// is down, of Escape going down. A game that reads the modifiers as they are
// takes Escape and ends; one that goes by the last key it heard of takes it
// for the system's Ctrl+Escape. Prints "ready" once this window has the
// keyboard, and each key it waited for as it comes.
// usage: stale_modifiers.exe TITLE
//   (exit status: 0 told, 1 no such window, 2 this window did not get the
//   keyboard, 3 a key did not come within 10 s)
#include <windows.h>

#include <cstdio>

#include "window_titled.h"

namespace {

constexpr DWORD KEY_WAIT_MS = 10000;

LRESULT CALLBACK Own_Window(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        return 0;   // no menu for Alt, nothing for the keys
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

void Take_Messages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

bool Down(int vkey)
{
    return (GetAsyncKeyState(vkey) & 0x8000) != 0;
}

// Takes this window's messages until the keys are as wanted, at most
// KEY_WAIT_MS; says what it waited for when they do not come.
bool Await(const char *what, bool ctrl_alt_down, bool escape_down)
{
    const DWORD since = GetTickCount();
    while (Down(VK_CONTROL) != ctrl_alt_down || Down(VK_MENU) != ctrl_alt_down || Down(VK_ESCAPE) != escape_down) {
        if (GetTickCount() - since > KEY_WAIT_MS) {
            std::fprintf(stderr, "waited %lu ms for %s\n", KEY_WAIT_MS, what);
            return false;
        }
        Take_Messages();
        Sleep(10);
    }
    std::printf("%s\n", what);
    std::fflush(stdout);
    return true;
}

void Tell(HWND game, UINT message, WORD vkey)
{
    const UINT scancode = MapVirtualKeyW(vkey, MAPVK_VK_TO_VSC);
    LPARAM lparam = static_cast<LPARAM>(1 | (scancode << 16));
    if (message == WM_KEYUP)
        lparam |= static_cast<LPARAM>(3u << 30);
    PostMessageW(game, message, vkey, lparam);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 1;
    const HWND game = Window_Titled(argv[1]);
    if (!game)
        return 1;

    WNDCLASSW own_class{};
    own_class.lpfnWndProc = Own_Window;
    own_class.hInstance = GetModuleHandleW(nullptr);
    own_class.lpszClassName = L"stale_modifiers";
    RegisterClassW(&own_class);
    const HWND own = CreateWindowExW(0, L"stale_modifiers", L"stale modifiers", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE,
                                     820, 620, 160, 100, nullptr, nullptr, own_class.hInstance, nullptr);
    const DWORD since = GetTickCount();
    while (GetForegroundWindow() != own && GetTickCount() - since < KEY_WAIT_MS) {
        SetForegroundWindow(own);
        Take_Messages();
        Sleep(50);
    }
    if (GetForegroundWindow() != own) {
        std::fprintf(stderr, "this program's window did not get the keyboard\n");
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    if (!Await("ctrl and alt down", true, false))
        return 3;
    Tell(game, WM_KEYDOWN, VK_F1);
    Tell(game, WM_KEYUP, VK_F1);
    if (!Await("ctrl and alt up, escape down", false, true))
        return 3;
    Tell(game, WM_KEYDOWN, VK_ESCAPE);
    if (!Await("escape up", false, false))
        return 3;
    DestroyWindow(own);
    return 0;
}
