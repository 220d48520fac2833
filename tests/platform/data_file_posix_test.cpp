// Reading a data file on Linux: the size limit taken exactly, and every way
// the system can fail the read reported with the system's own reason. The
// system's open and fstat are wrapped at link time (--wrap=open,
// --wrap=fstat), so that a case can make either fail, or have the file
// shrink right after its look, as when another program cuts it meanwhile.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system.h"

extern "C" int __real_open(const char *path, int flags, ...);
extern "C" int __real_fstat(int fd, struct stat *status);

namespace {

int open_error = 0;    // when not 0, open fails with this error
int open_calls = 0;
int fstat_error = 0;   // when not 0, fstat fails with this error
int fstat_calls = 0;
// When not empty, fstat looks at the file and then cuts it to half its size.
std::string shrink_after_look;

}  // namespace

extern "C" int __wrap_open(const char *path, int flags, ...)
{
    open_calls++;
    if (open_error != 0) {
        errno = open_error;
        return -1;
    }
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, unsigned int));
        va_end(arguments);
    }
    return __real_open(path, flags, mode);
}

extern "C" int __wrap_fstat(int fd, struct stat *status)
{
    fstat_calls++;
    if (fstat_error != 0) {
        errno = fstat_error;
        return -1;
    }
    const int looked = __real_fstat(fd, status);
    if (looked == 0 && !shrink_after_look.empty() && truncate(shrink_after_look.c_str(), status->st_size / 2) != 0)
        std::abort();
    return looked;
}

namespace {

class Data_File : public ::testing::Test {
protected:
    void SetUp() override
    {
        char dir[] = "/tmp/vasteron_data_file_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        Fail_Nothing();
    }
    void TearDown() override
    {
        Fail_Nothing();
        std::remove(Path().c_str());
        rmdir(dir_.c_str());
    }

    static void Fail_Nothing()
    {
        open_error = fstat_error = 0;
        open_calls = fstat_calls = 0;
        shrink_after_look.clear();
    }

    std::string Path() const { return dir_ + "/Star_Types.bmp"; }

    void Write(std::size_t size) const
    {
        std::FILE *f = std::fopen(Path().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        for (std::size_t i = 0; i < size; i++)
            std::fputc(static_cast<int>('a' + i % 26), f);
        ASSERT_EQ(std::fclose(f), 0);
    }

    std::string dir_;
};

// A file of exactly the limit is read whole; one byte more is refused, and
// nothing of it is read.
TEST_F(Data_File, TheSizeLimitIsTakenExactly)
{
    std::vector<unsigned char> bytes;
    Write(100);
    Data_File_Reading reading = Read_Data_File(Path().c_str(), 100, bytes);
    EXPECT_EQ(reading.outcome, DATA_FILE_READ);
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(bytes[0], 'a');
    EXPECT_EQ(bytes[99], 'a' + 99 % 26);

    bytes.clear();
    Write(101);
    reading = Read_Data_File(Path().c_str(), 100, bytes);
    EXPECT_EQ(reading.outcome, DATA_FILE_TOO_LARGE);
    EXPECT_TRUE(bytes.empty());
}

// A plain file that the system will not open, or whose opened handle it
// will not look at, is not read, and the reason is the system's words for
// the error: a player who may not read the file learns that, not an empty
// pair of brackets. A file that ends before the size its look gave says it
// ended early, not the system's words for no error at all.
TEST_F(Data_File, EachFailureGivesItsReason)
{
    struct Case {
        const char *what;
        int *fail, error;      // the wrapped call made to fail, with this error
        bool shrinks;          // the file is cut to half its size once looked at
        int *calls;            // the wrapped call the case goes through
        Data_File_Outcome outcome;
        std::string detail;
    } cases[] = {
        {"the open refused", &open_error, EACCES, false, &open_calls, DATA_FILE_CANNOT_OPEN, std::strerror(EACCES)},
        {"the open meets a loop of links", &open_error, ELOOP, false, &open_calls, DATA_FILE_CANNOT_OPEN,
         std::strerror(ELOOP)},
        {"the look at the opened file fails", &fstat_error, EIO, false, &fstat_calls, DATA_FILE_CANNOT_READ,
         std::strerror(EIO)},
        {"the file shrinks after its look", nullptr, 0, true, &fstat_calls, DATA_FILE_CANNOT_READ,
         "it ended early"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write(100);
        Fail_Nothing();
        if (c.fail)
            *c.fail = c.error;
        if (c.shrinks)
            shrink_after_look = Path();
        std::vector<unsigned char> bytes;
        const Data_File_Reading reading = Read_Data_File(Path().c_str(), 100, bytes);
        const int calls = *c.calls;
        Fail_Nothing();
        ASSERT_GT(calls, 0) << "the wrapped call was never made: the case proves nothing";
        EXPECT_EQ(reading.outcome, c.outcome);
        EXPECT_EQ(std::string(reading.detail), c.detail);
        if (c.fail) {
            EXPECT_TRUE(bytes.empty());
        }
    }
}

}  // namespace
