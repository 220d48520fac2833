// Runs PROGRAM with ARGUMENTS in the desktop NAME, with this program's
// standard handles and current folder, waits for it and ends with its exit
// status: under Wine, a virtual desktop that `explorer /desktop=NAME,SIZE`
// shows, as a small screen or a large display scale gives a program that
// does not know the scale.
// usage: in_desktop.exe NAME PROGRAM [ARGUMENTS...]
//   (exit status: the program's, or 120 when it could not be started)
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int NOT_STARTED = 120;

// An argument as CreateProcess() splits its command line again: in double
// quotes, a quote inside and the backslashes before it escaped.
void Append_Quoted(std::string &line, const char *argument)
{
    line += '"';
    int backslashes = 0;
    for (const char *c = argument; *c; c++) {
        if (*c == '\\') {
            backslashes++;
            continue;
        }
        line.append(static_cast<std::size_t>(*c == '"' ? 2 * backslashes + 1 : backslashes), '\\');
        backslashes = 0;
        line += *c;
    }
    line.append(static_cast<std::size_t>(2 * backslashes), '\\');
    line += '"';
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return NOT_STARTED;
    std::string line;
    for (int i = 2; i < argc; i++) {
        if (i > 2)
            line += ' ';
        Append_Quoted(line, argv[i]);
    }
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.lpDesktop = argv[1];
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(argv[2], line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process)) {
        std::fprintf(stderr, "cannot start the program: error %lu\n", GetLastError());
        return NOT_STARTED;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = NOT_STARTED;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
