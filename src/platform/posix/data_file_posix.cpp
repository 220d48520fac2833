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
        return {DATA_FILE_CANNOT_OPEN, std::strerror(errno)};
    }
    if (!S_ISREG(status.st_mode))
        return {DATA_FILE_NOT_PLAIN, Kind_Of(status.st_mode)};
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    std::FILE *file = fd < 0 ? nullptr : fdopen(fd, "rb");
    if (!file) {
        const Data_File_Reading failed{DATA_FILE_CANNOT_OPEN, std::strerror(errno)};
        if (fd >= 0)
            close(fd);
        return failed;
    }
    Data_File_Reading reading{DATA_FILE_READ, ""};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        reading = {DATA_FILE_NOT_PLAIN, Kind_Of(status.st_mode)};
    } else if (status.st_size > size_limit) {
        reading = {DATA_FILE_TOO_LARGE, ""};
    } else {
        bytes.resize(std::size_t(status.st_size));
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
            reading = {DATA_FILE_CANNOT_READ, std::ferror(file) ? std::strerror(errno) : "it ended early"};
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
