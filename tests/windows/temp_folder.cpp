// Prints the user's temporary folder, as Windows names it in full, long
// names for short ones, in UTF-8 on one line: where Explorer copies a
// program started from inside a zip.
// usage: temp_folder.exe  (exit status: 0 printed, 1 not told)
#include <windows.h>

#include <cstdio>

int main()
{
    wchar_t folder[MAX_PATH + 1];
    char utf8[4 * MAX_PATH] = "";
    const DWORD units = GetTempPathW(MAX_PATH + 1, folder);
    if (units == 0 || units > MAX_PATH || !GetLongPathNameW(folder, folder, MAX_PATH + 1))
        return 1;
    WideCharToMultiByte(CP_UTF8, 0, folder, -1, utf8, sizeof utf8, nullptr, nullptr);
    std::printf("%s\n", utf8);
    return 0;
}
