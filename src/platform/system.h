// What the system gives the game beside its window: a clock to pace the
// frames by, how late a thread's sleeps may end, helper threads, and the data
// files. Apart from the timer slack, lent around the library's start
// (platform/window.h), these calls may come at any time.
#pragma once

#include <cstdint>
#include <vector>

// The clock: one that only goes forward, and sleeping until a moment on it.

// Nanoseconds on a monotonic clock: never set back, its zero some moment
// before the game started.
int64_t Now_Ns();

// Sleeps until Now_Ns() reaches `when_ns`, or less when a signal cuts it
// short; returns at once when that moment has passed.
void Sleep_Until_Ns(int64_t when_ns);

// Timer slack: how late this thread's sleeps may end, lent to the threads it
// starts. The library's input thread takes the slack of the thread that
// starts it; platform/window.h says when in the start this is lent.

// Lets this thread's sleeps, and those of every thread it starts from now on,
// end up to `slack_ns` late. Returns the slack the thread had, for
// Take_Back_Timer_Slack; 0 when the system has none to lend.
int64_t Lend_Timer_Slack(int64_t slack_ns);

// Gives this thread back the slack Lend_Timer_Slack returned; threads started
// meanwhile keep the lent one. Does nothing for 0.
void Take_Back_Timer_Slack(int64_t own_slack_ns);

// Helper threads, for work that may run beside the game's thread, such as
// decoding the sheets. Signals are left to the game's thread.

struct Helper_Thread;

// Starts `work(data)` on a thread of its own that takes no signal; null when
// no thread could be started, and then nothing runs.
Helper_Thread *Start_Helper_Thread(void (*work)(void *), void *data);

// Waits until the helper's work has returned, then releases it.
void Wait_For_Helper_Thread(Helper_Thread *helper);

// The data files as the system keeps them: reading one whole without waiting
// on it, its size, and the folder they are read from.

// What became of reading a data file.
enum Data_File_Outcome {
    DATA_FILE_READ,         // the bytes are the whole file
    DATA_FILE_MISSING,      // nothing by that name
    DATA_FILE_NOT_PLAIN,    // a folder, a pipe, a device...: the detail says which
    DATA_FILE_TOO_LARGE,    // larger than the limit asked for
    DATA_FILE_CANNOT_OPEN,  // the detail is the system's reason
    DATA_FILE_CANNOT_READ,  // the detail is the system's reason, or "it ended early"
};

struct Data_File_Reading {
    Data_File_Outcome outcome;
    // What the file is instead, or why it failed; "" when read. It lasts until
    // the same thread reads another data file.
    const char *detail;
};

// Reads the file `name` (relative to the current folder) whole into `bytes`.
// Only a plain file is read: nothing here waits on a pipe's writer or a
// device, not even when the file is swapped for one midway. A file larger
// than `size_limit` bytes is refused unread.
Data_File_Reading Read_Data_File(const char *name, int64_t size_limit, std::vector<unsigned char> &bytes);

// The size in bytes of the file `name`; 0 when it cannot be told.
int64_t Data_File_Size(const char *name);

// The current folder's full name into `folder` (`size` bytes with the end),
// in UTF-8, as the system spells it; false when it cannot be given in that
// room.
bool Current_Folder(char *folder, int size);

// How a player starts the game in the folder of its data, in a few words
// that follow "The game reads its data from the folder it starts in; ".
const char *How_To_Start_In_Data_Folder();

// What the game says when the library cannot start: on Linux, with no X
// display to open; on Windows, in the words of a Windows player.
const char *Library_Start_Failure();
