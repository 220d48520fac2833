// The game's data files as the system keeps them: reading one whole without
// waiting on it, its size, and the folder they are read from.
#pragma once

#include <cstdint>
#include <vector>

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
