// Tells the game's window that the session ends, as Windows does at a
// log-off or a shut-down: WM_QUERYENDSESSION, then WM_ENDSESSION with TRUE,
// each sent and answered. Unlike the system afterwards, it ends no process:
// whatever ends the game is the game's own doing.
// usage: end_session.exe TITLE  (exit status: 0 sent, 1 no such window, 2 refused)
#include <windows.h>

#include <cstdio>

#include "window_titled.h"

int main(int argc, char **argv)
{
    if (argc != 2)
        return 1;
    const HWND window = Window_Titled(argv[1]);
    if (!window)
        return 1;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer)
        || !answer) {
        std::fprintf(stderr, "the window refused the end of the session\n");
        return 2;
    }
    SendMessageTimeoutA(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
    return 0;
}
