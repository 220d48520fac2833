// Reads the text of the message box titled TITLE, as the box shows it, and
// prints it in UTF-8; with "close", then presses its OK button, as a player
// would. The box is looked for until it has been up for a moment, at most
// for SECONDS (10 by default).
// usage: message_box.exe TITLE [close] [SECONDS]
//   (exit status: 0 read, 1 no such box, 2 it would not close)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The class of the system's dialog boxes, message boxes among them, and the
// id of a message box's text.
const wchar_t DIALOG_CLASS[] = L"#32770";
constexpr int MESSAGE_TEXT_ID = 0xFFFF;

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 1;
    const bool close = argc >= 3 && std::strcmp(argv[2], "close") == 0;
    const int seconds = argc >= 4 ? std::atoi(argv[3]) : 10;

    wchar_t title[512];
    MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, title, 512);
    HWND box = nullptr;
    for (int tries = 0; tries < seconds * 10 && !box; tries++) {
        box = FindWindowW(DIALOG_CLASS, title);
        if (!box)
            Sleep(100);
    }
    if (!box) {
        std::fprintf(stderr, "no message box titled %s within %d s\n", argv[1], seconds);
        return 1;
    }

    wchar_t text[4096] = L"";
    char utf8[16384] = "";
    GetDlgItemTextW(box, MESSAGE_TEXT_ID, text, 4096);
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    std::printf("%s\n", utf8);
    std::fflush(stdout);

    if (close) {
        // What a click on OK sends the box.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        for (int tries = 0; tries < 50 && IsWindow(box); tries++)
            Sleep(100);
        if (IsWindow(box)) {
            std::fprintf(stderr, "the message box titled %s did not close\n", argv[1]);
            return 2;
        }
    }
    return 0;
}
