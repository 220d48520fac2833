// Reading a data file: a named pipe, a folder, a device or a socket in place
// of one is refused by name at once, and a pipe is never read; a file that
// the system will not let the game look at is refused with the system's
// reason, not taken for a missing one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "artwork/data_files.h"
#include "asset_fixture.h"
#include "file_bytes.h"

namespace {

// A Unix socket bound at `path`, as a stray program might leave one.
void Make_Socket(const char *path)
{
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    close(s);
}

// The system's reason for a file it would not open, as the player reads it.
std::string Cannot_Open(int error)
{
    return std::string("cannot open it (") + std::strerror(error) + ")";
}

// A named pipe with no writer (opening it to read would wait for ever), a
// folder, a device and a socket in place of a sheet or of the font: each is
// refused by name at once. So is a file the system will not let the game
// look at, a link to itself or a file in a folder it may not enter, with
// the system's reason: the file is there, and to be told to start in the
// data folder would send the player the wrong way.
TEST_F(Assets, DataFilesThatCannotBeReadAreRefusedByNameWithoutWaiting)
{
    Write_Good_Files();
    struct Case {
        const char *file;
        std::function<void(const char *)> make;
        std::string reason;
    } cases[] = {
        {"Star_Types.bmp", [](const char *f) { ASSERT_EQ(mkfifo(f, 0644), 0); }, "is a named pipe, not a plain file"},
        {FONT_FILE, [](const char *f) { ASSERT_EQ(mkfifo(f, 0644), 0); }, "is a named pipe, not a plain file"},
        {"Wallpaper.bmp", [](const char *f) { ASSERT_EQ(mkdir(f, 0755), 0); }, "is a folder, not a plain file"},
        {"Space_gui.bmp", [](const char *f) { ASSERT_EQ(symlink("/dev/zero", f), 0); }, "is a device, not a plain file"},
        {FONT_FILE, [](const char *f) { ASSERT_EQ(symlink("/dev/null", f), 0); }, "is a device, not a plain file"},
        {"Gui_radar_stuff.bmp", Make_Socket, "is a socket, not a plain file"},
        {"Star_Types.bmp", [](const char *f) { ASSERT_EQ(symlink(f, f), 0); }, Cannot_Open(ELOOP)},
        {FONT_FILE,
         [](const char *f) {
             // Readable, but not to be entered: nothing in it can be looked at.
             ASSERT_EQ(mkdir("locked", 0600), 0);
             ASSERT_EQ(symlink((std::string("locked/") + f).c_str(), f), 0);
         },
         Cannot_Open(EACCES)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason);
        const Bytes good = Read_Bytes(c.file);
        ASSERT_EQ(std::remove(c.file), 0);
        c.make(c.file);
        Expect_Refused(c.file, c.reason);
        ASSERT_EQ(std::remove(c.file), 0);
        Write_Bytes(c.file, good);
    }
}

// A pipe that does have a writer is not read either: what waits in it is
// still there after the refusal.
TEST_F(Assets, ANamedPipeIsNeverRead)
{
    Write_Good_Files();
    const Bytes good = Read_Bytes("Star_Types.bmp");
    ASSERT_EQ(std::remove("Star_Types.bmp"), 0);
    ASSERT_EQ(mkfifo("Star_Types.bmp", 0644), 0);
    const int pipe = open("Star_Types.bmp", O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    ASSERT_EQ(write(pipe, good.data(), 4096), 4096);

    Expect_Refused("Star_Types.bmp", "is a named pipe, not a plain file");

    std::vector<unsigned char> left(8192);
    EXPECT_EQ(read(pipe, left.data(), left.size()), 4096);
    EXPECT_TRUE(std::equal(good.begin(), good.begin() + 4096, left.begin()));
    close(pipe);
}

// A sheet grown past any picture of the game, to a gigabyte (sparse, so it
// takes no room on disk), is refused as too large from its size alone: the
// child never holds it, and fails loudly if it tries, with 1 GiB of address
// space.
TEST_F(Assets, ADataFileOverTheSizeLimitIsRefusedUnread)
{
    Write_Good_Files();
    ASSERT_EQ(truncate("Star_Types.bmp", 1LL << 30), 0);
    Expect_Refused("Star_Types.bmp", "file is too large for a picture of the game");
    EXPECT_LT(Children_Peak_Megabytes(), 200);
}

}  // namespace
