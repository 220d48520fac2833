// Data files on Linux. Only a plain file is opened: opening a named pipe
// waits for a writer, and a device may never end. The open itself cannot wait
// either, should the file be swapped for a pipe after the look.
#include "platform/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// strerror_r comes in two kinds: the GNU C library's gives back the words
// (in the room given or its own fixed ones), POSIX's writes them into the
// room and gives back 0.
[[maybe_unused]] const char *Words(const char *given, const char *)
{
    return given;
}

[[maybe_unused]] const char *Words(int failed, const char *room)
{
    return failed ? "an error the system cannot name" : room;
}

// The system's reason for `error`. strerror may share one buffer between all
// threads, and the sheets are read on helper threads side by side; each
// thread has its room here, which holds the words until its next failure.
const char *Reason(int error)
{
    thread_local char room[128];
    return Words(strerror_r(error, room, sizeof room), room);
}

// What a file is when it is not a plain file.
const char *Kind_Of(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "something else";
}

}  // namespace

Data_File_Reading Read_Data_File(const char *name, int64_t size_limit, std::vector<unsigned char> &bytes)
{
    struct stat status;
    if (stat(name, &status) != 0) {
        if (errno == ENOENT)
            return {DATA_FILE_MISSING, ""};
        return {DATA_FILE_CANNOT_OPEN, Reason(errno)};
    }
    if (!S_ISREG(status.st_mode))
        return {DATA_FILE_NOT_PLAIN, Kind_Of(status.st_mode)};
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    std::FILE *file = fd < 0 ? nullptr : fdopen(fd, "rb");
    if (!file) {
        const Data_File_Reading failed{DATA_FILE_CANNOT_OPEN, Reason(errno)};
        if (fd >= 0)
            close(fd);
        return failed;
    }
    Data_File_Reading reading{DATA_FILE_READ, ""};
    if (fstat(fd, &status) != 0) {
        reading = {DATA_FILE_CANNOT_READ, Reason(errno)};
    } else if (!S_ISREG(status.st_mode)) {
        reading = {DATA_FILE_NOT_PLAIN, Kind_Of(status.st_mode)};
    } else if (status.st_size > size_limit) {
        reading = {DATA_FILE_TOO_LARGE, ""};
    } else {
        bytes.resize(std::size_t(status.st_size));
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
            reading = {DATA_FILE_CANNOT_READ, std::ferror(file) ? Reason(errno) : "it ended early"};
    }
    std::fclose(file);
    return reading;
}

int64_t Data_File_Size(const char *name)
{
    struct stat status;
    return stat(name, &status) == 0 ? status.st_size : 0;
}

bool Current_Folder(char *folder, int size)
{
    return getcwd(folder, static_cast<std::size_t>(size)) != nullptr;
}

const char *How_To_Start_In_Data_Folder()
{
    return "the vasteron launcher starts it in the folder where its data is installed.";
}
