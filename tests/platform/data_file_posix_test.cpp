// Reading a data file on Linux: the size limit taken exactly, and a file that
// opens but cannot then be looked at reported with the system's own reason.
// The system's fstat is wrapped at link time (--wrap=fstat), so a case can
// make it fail.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system.h"

extern "C" int __real_fstat(int fd, struct stat *status);

namespace {

int fstat_error = 0;   // when not 0, fstat fails with this error
int fstat_calls = 0;

}  // namespace

extern "C" int __wrap_fstat(int fd, struct stat *status)
{
    fstat_calls++;
    if (fstat_error != 0) {
        errno = fstat_error;
        return -1;
    }
    return __real_fstat(fd, status);
}

namespace {

class Data_File : public ::testing::Test {
protected:
    void SetUp() override
    {
        char dir[] = "/tmp/vasteron_data_file_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        fstat_error = 0;
        fstat_calls = 0;
    }
    void TearDown() override
    {
        fstat_error = 0;
        std::remove(Path().c_str());
        rmdir(dir_.c_str());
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

// A file whose opened handle cannot be looked at is not read, and the reason
// is the system's: it is not mistaken for something other than a plain file.
TEST_F(Data_File, AFailedLookAtTheOpenedFileGivesTheSystemsReason)
{
    Write(100);
    std::vector<unsigned char> bytes;
    fstat_error = EIO;
    const Data_File_Reading reading = Read_Data_File(Path().c_str(), 100, bytes);
    fstat_error = 0;
    ASSERT_GT(fstat_calls, 0) << "the wrapped fstat was never called: the case proves nothing";
    EXPECT_EQ(reading.outcome, DATA_FILE_CANNOT_READ);
    EXPECT_STREQ(reading.detail, std::strerror(EIO));
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
