// Prints the title of the window Windows counts as the foreground one, in
// UTF-8 on one line: the window keys go to. Prints an empty line when no
// window is in the foreground (another program's, outside Wine, may be).
// usage: foreground.exe
#include <windows.h>

#include <cstdio>

int main()
{
    wchar_t title[512] = L"";
    char utf8[2048] = "";
    const HWND window = GetForegroundWindow();
    if (window && GetWindowTextW(window, title, 512) > 0)
        WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
    std::printf("%s\n", utf8);
    return 0;
}
