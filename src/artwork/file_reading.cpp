// Reading a data file: the system reads it without waiting on it, and the
// reason it could not is told here, in the game's words.
#include "artwork/file_reading.h"

#include <cstdio>

#include "platform/system.h"

namespace {

// A 4096 x 4096 picture at 32 bits with room to spare: anything larger is not
// one of our files, and is not read into memory to find that out.
constexpr int64_t FILE_SIZE_LIMIT = 128LL << 20;

// A player who starts the game from another folder learns where it looked
// and how to start it where its files are.
void Say_Missing(const char *name, char (&why)[ASSET_ERROR_SIZE])
{
    char folder[ASSET_FOLDER_SIZE];
    if (!Current_Folder(folder, sizeof folder))
        std::snprintf(folder, sizeof folder, "the folder it started in");
    std::snprintf(why, sizeof why,
                  "cannot load %s: file is missing from %s\n"
                  "The game reads its data from the folder it starts in; %s",
                  name, folder, How_To_Start_In_Data_Folder());
}

}  // namespace

bool Read_Artwork_File(const char *name, std::vector<unsigned char> &bytes, char (&why)[ASSET_ERROR_SIZE])
{
    const Data_File_Reading reading = Read_Data_File(name, FILE_SIZE_LIMIT, bytes);
    switch (reading.outcome) {
    case DATA_FILE_READ:
        return true;
    case DATA_FILE_MISSING:
        Say_Missing(name, why);
        break;
    case DATA_FILE_NOT_PLAIN:
        std::snprintf(why, sizeof why, "cannot load %s: is %s, not a plain file", name, reading.detail);
        break;
    case DATA_FILE_TOO_LARGE:
        std::snprintf(why, sizeof why, "cannot load %s: file is too large for a picture of the game", name);
        break;
    case DATA_FILE_CANNOT_OPEN:
        std::snprintf(why, sizeof why, "cannot load %s: cannot open it (%s)", name, reading.detail);
        break;
    case DATA_FILE_CANNOT_READ:
        std::snprintf(why, sizeof why, "cannot load %s: cannot read it (%s)", name, reading.detail);
        break;
    }
    return false;
}
