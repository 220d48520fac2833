// What Windows gives the game beside its window: the performance counter and
// a waitable timer to sleep on, threads of the C runtime, and data files read
// only from a disk. There is no timer slack to lend.
#include "platform/system.h"

#include <windows.h>
#include <process.h>

#include <new>

// The clock: a sleep on a waitable timer set to the moment itself, which a
// high-resolution timer keeps to well under a millisecond.

namespace {

constexpr int64_t NS_PER_SECOND = 1000000000;
// A waitable timer counts in units of 100 ns.
constexpr int64_t NS_PER_TIMER_UNIT = 100;

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

// Each thread's own timer, made at its first sleep and kept while it lives:
// made and closed at every sleep, it cost two more calls to the system a
// frame, which under Wine each wait for its server.
struct Sleep_Timer {
    HANDLE handle = nullptr;
    bool tried = false;
    ~Sleep_Timer()
    {
        if (handle)
            CloseHandle(handle);
    }
};
thread_local Sleep_Timer Own_Timer;

// Windows before 10 (1803) has no high-resolution timer; a plain one keeps
// to the system's timer period instead. Null when neither can be made.
HANDLE Sleep_Timer_Handle()
{
    if (!Own_Timer.tried) {
        Own_Timer.tried = true;
        Own_Timer.handle =
            CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        if (!Own_Timer.handle)
            Own_Timer.handle = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    return Own_Timer.handle;
}

}  // namespace

int64_t Now_Ns()
{
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    // In two steps, so that a counter of many days cannot overflow.
    const int64_t seconds = count.QuadPart / frequency.QuadPart;
    const int64_t rest = count.QuadPart % frequency.QuadPart;
    return seconds * NS_PER_SECOND + rest * NS_PER_SECOND / frequency.QuadPart;
}

void Sleep_Until_Ns(int64_t when_ns)
{
    const int64_t wait_ns = when_ns - Now_Ns();
    if (wait_ns <= 0)
        return;
    const HANDLE timer = Sleep_Timer_Handle();
    // A negative due time is relative to now.
    LARGE_INTEGER due;
    due.QuadPart = -(wait_ns / NS_PER_TIMER_UNIT);
    if (timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE))
        WaitForSingleObject(timer, INFINITE);
    else
        Sleep(static_cast<DWORD>(wait_ns / 1000000));
}

// Timer slack: there is none to lend. A thread's sleeps end on the system's
// timer period, which the library's timer sets to a millisecond while it
// runs, for every thread of the game alike.

int64_t Lend_Timer_Slack(int64_t)
{
    return 0;
}

void Take_Back_Timer_Slack(int64_t)
{
}

// Helper threads: threads of the C runtime, so that its per-thread state is
// made and released with them. Windows sends no signals to a thread; a
// console's control events come on a thread of their own.

struct Helper_Thread {
    HANDLE thread;
    void (*work)(void *);
    void *data;
};

namespace {

unsigned __stdcall Run_Helper(void *helper)
{
    const Helper_Thread &h = *static_cast<Helper_Thread *>(helper);
    h.work(h.data);
    return 0;
}

}  // namespace

Helper_Thread *Start_Helper_Thread(void (*work)(void *), void *data)
{
    Helper_Thread *helper = new (std::nothrow) Helper_Thread{nullptr, work, data};
    if (!helper)
        return nullptr;
    helper->thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Run_Helper, helper, 0, nullptr));
    if (!helper->thread) {
        delete helper;
        return nullptr;
    }
    return helper;
}

void Wait_For_Helper_Thread(Helper_Thread *helper)
{
    WaitForSingleObject(helper->thread, INFINITE);
    CloseHandle(helper->thread);
    delete helper;
}

// Data files. Only a file on a disk is read: a bare name may also be a device
// (CON, NUL, COM1 and their kin in every folder) or a folder, and reading a
// console or a port may wait for ever. The kind is asked of the opened
// handle, so a file swapped for something else after the look is refused all
// the same.

namespace {

// The longest current folder, in UTF-16 units with the end, that the game
// names in a message.
constexpr DWORD MOST_FOLDER_UNITS = 4096;

// The system's reason for the last failure, in a few words; fixed texts, so
// that loading threads side by side need no buffer of their own.
const char *Reason(DWORD error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
        return "access is denied";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return "another program holds it";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return "out of memory";
    case ERROR_INVALID_NAME:
        return "the name is not valid here";
    default:
        return "the system refused it";
    }
}

bool Is_Missing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// What an opened handle is when it is not a file on a disk.
const char *Kind_Of(HANDLE file)
{
    switch (GetFileType(file)) {
    case FILE_TYPE_PIPE:
        return "a named pipe";
    case FILE_TYPE_CHAR:
        return "a device";
    default:
        return "something else";
    }
}

}  // namespace

Data_File_Reading Read_Data_File(const char *name, int64_t size_limit, std::vector<unsigned char> &bytes)
{
    WIN32_FILE_ATTRIBUTE_DATA look;
    if (GetFileAttributesExA(name, GetFileExInfoStandard, &look) &&
        (look.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {DATA_FILE_NOT_PLAIN, "a folder"};
    const HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (Is_Missing(error))
            return {DATA_FILE_MISSING, ""};
        return {DATA_FILE_CANNOT_OPEN, Reason(error)};
    }
    Data_File_Reading reading{DATA_FILE_READ, ""};
    LARGE_INTEGER size;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        reading = {DATA_FILE_NOT_PLAIN, Kind_Of(file)};
    } else if (!GetFileSizeEx(file, &size)) {
        reading = {DATA_FILE_CANNOT_READ, Reason(GetLastError())};
    } else if (size.QuadPart > size_limit) {
        reading = {DATA_FILE_TOO_LARGE, ""};
    } else {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        // ReadFile takes at most 4 GB a call; the limit keeps files far below.
        std::size_t done = 0;
        while (done < bytes.size()) {
            DWORD got = 0;
            const DWORD want = static_cast<DWORD>(bytes.size() - done);
            if (!ReadFile(file, bytes.data() + done, want, &got, nullptr)) {
                reading = {DATA_FILE_CANNOT_READ, Reason(GetLastError())};
                break;
            }
            if (got == 0) {
                reading = {DATA_FILE_CANNOT_READ, "it ended early"};
                break;
            }
            done += got;
        }
    }
    CloseHandle(file);
    return reading;
}

int64_t Data_File_Size(const char *name)
{
    WIN32_FILE_ATTRIBUTE_DATA look;
    if (!GetFileAttributesExA(name, GetFileExInfoStandard, &look))
        return 0;
    return static_cast<int64_t>(look.nFileSizeHigh) << 32 | look.nFileSizeLow;
}

bool Current_Folder(char *folder, int size)
{
    if (size <= 0)
        return false;
    // As the system keeps it, in UTF-16: the ANSI code page cannot spell
    // every folder, and the message box reads UTF-8. A UTF-16 unit takes at
    // least a byte of UTF-8, so a name too long for `wide` is too long for
    // `folder` as well.
    wchar_t wide[MOST_FOLDER_UNITS];
    const DWORD units = GetCurrentDirectoryW(MOST_FOLDER_UNITS, wide);
    if (units == 0 || units >= MOST_FOLDER_UNITS)
        return false;
    return WideCharToMultiByte(CP_UTF8, 0, wide, -1, folder, size, nullptr, nullptr) > 0;
}

namespace {

// The folder's full name in `name` (`units` UTF-16 units with the end),
// long names in place of their short 8.3 ones: a user's temporary folder
// is often given as C:\Users\JOHNSM~1\..., and the game's folder as
// Explorer made it.
bool Long_Name(wchar_t *name, DWORD units)
{
    const DWORD got = GetLongPathNameW(name, name, units);
    return got > 0 && got < units;
}

// Whether the current folder lies in the user's temporary folder, where
// Explorer copies a program started from inside a zip, alone, to run it.
bool Started_In_Temporary_Folder()
{
    wchar_t temporary[MOST_FOLDER_UNITS], current[MOST_FOLDER_UNITS];
    const DWORD temporary_units = GetTempPathW(MOST_FOLDER_UNITS, temporary);
    const DWORD current_units = GetCurrentDirectoryW(MOST_FOLDER_UNITS, current);
    if (temporary_units == 0 || temporary_units >= MOST_FOLDER_UNITS || current_units == 0 ||
        current_units >= MOST_FOLDER_UNITS || !Long_Name(temporary, MOST_FOLDER_UNITS) ||
        !Long_Name(current, MOST_FOLDER_UNITS))
        return false;
    // The temporary folder's name ends with a backslash: a folder of its
    // own name with more letters is not in it.
    const int length = lstrlenW(temporary);
    return lstrlenW(current) >= length &&
           CompareStringOrdinal(current, length, temporary, length, TRUE) == CSTR_EQUAL;
}

}  // namespace

const char *How_To_Start_In_Data_Folder()
{
    if (Started_In_Temporary_Folder())
        return "Windows started vasteron.exe from inside its zip, alone in a temporary folder: "
               "extract the zip first (right-click it, Extract All), then double-click vasteron.exe "
               "in the extracted folder.";
    return "keep its eleven data files beside vasteron.exe and start it with a double-click, "
           "which starts it in its own folder.";
}

const char *Library_Start_Failure()
{
    return "Vasteron cannot start: Windows did not let the graphics library set up its window";
}
