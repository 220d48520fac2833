// Each data file is opened once: the loader reads its bytes, checks them,
// and hands those same bytes to the library's loaders, so a file swapped on
// disk between the check and the load can no longer reach the library. What
// the library makes of the bytes in memory is what it makes of the file.
// This program counts every open of a file by name, the library's included.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "artwork/asset_loading.h"
#include "artwork/assets.h"
#include "artwork/byte_reader.h"
#include "file_bytes.h"
#include "headless.h"

// ---------------------------------------------------------------- counting opens

namespace {

std::atomic<bool> counting{false};
std::mutex opens_lock;
std::map<std::string, int> opens;   // by the name as given, while counting

void Count_Open(const char *path)
{
    if (!counting || !path)
        return;
    std::lock_guard<std::mutex> hold(opens_lock);
    opens[path]++;
}

template <typename Function>
Function *Real(const char *name)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}

// The mode argument is there only when a file may be created.
int Open_Counted(int (*real)(const char *, int, ...), const char *path, int flags, va_list args)
{
    Count_Open(path);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    return real(path, flags, mode);
}

}  // namespace

extern "C" {

int open(const char *path, int flags, ...)
{
    static auto *const real = Real<int(const char *, int, ...)>("open");
    va_list args;
    va_start(args, flags);
    const int fd = Open_Counted(real, path, flags, args);
    va_end(args);
    return fd;
}

int open64(const char *path, int flags, ...)
{
    static auto *const real = Real<int(const char *, int, ...)>("open64");
    va_list args;
    va_start(args, flags);
    const int fd = Open_Counted(real, path, flags, args);
    va_end(args);
    return fd;
}

FILE *fopen(const char *path, const char *mode)
{
    static auto *const real = Real<FILE *(const char *, const char *)>("fopen");
    Count_Open(path);
    return real(path, mode);
}

FILE *fopen64(const char *path, const char *mode)
{
    static auto *const real = Real<FILE *(const char *, const char *)>("fopen64");
    Count_Open(path);
    return real(path, mode);
}

}  // extern "C"

namespace {

// Written out by hand on purpose: never the loader's own list.
const char *const DATA_FILES[] = {
    "info_font_1.pcx", "Space_gui.bmp", "Space_ship_1.bmp", "Star_Types.bmp",
    "Wallpaper.bmp", "BMP_Planets_Gasoids.bmp", "BMP_Planets_Rocky.bmp", "Info_Bracket.bmp",
    "VYR_Logo.BMP", "GAME_Logo.BMP", "Gui_radar_stuff.bmp",
};

TEST(Load_Once, EachDataFileIsOpenedOnceSoTheBytesCheckedAreTheBytesLoaded)
{
    Start_Headless(16);
    opens.clear();
    counting = true;
    const ::testing::AssertionResult loaded = Load_Painted_Artwork();
    counting = false;
    ASSERT_TRUE(loaded);
    Release_Assets();

    for (const char *file : DATA_FILES)
        EXPECT_EQ(opens[file], 1) << file;
    EXPECT_EQ(opens.size(), std::size(DATA_FILES)) << "no other file is opened";
    set_color_depth(32);
}

std::string In_Data(const char *file)
{
    return std::string(VASTERON_DATA_DIR) + "/" + file;
}

// The sheets as loaded against load_bitmap by name, and the font against
// load_font by name: the same size, depth and pixels, the same glyphs.
class From_Memory : public Painted_At_Depth {};

TEST_P(From_Memory, SheetsAndFontAreWhatLoadingByNameGives)
{
    for (int id = 0; id < SHEET_COUNT; id++) {
        BITMAP *by_name = load_bitmap(In_Data(DATA_FILES[id + 1]).c_str(), NULL);
        ASSERT_NE(by_name, nullptr) << DATA_FILES[id + 1];
        BITMAP *sheet = *SHEET_BITMAPS[id];
        ASSERT_EQ(sheet->w, by_name->w) << DATA_FILES[id + 1];
        ASSERT_EQ(sheet->h, by_name->h) << DATA_FILES[id + 1];
        EXPECT_EQ(bitmap_color_depth(sheet), bitmap_color_depth(by_name)) << DATA_FILES[id + 1];
        EXPECT_EQ(Differing_Pixels(sheet, by_name), 0) << DATA_FILES[id + 1];
        destroy_bitmap(by_name);
    }

    PALETTE palette;
    FONT *by_name = load_font(In_Data(DATA_FILES[0]).c_str(), palette, NULL);
    ASSERT_NE(by_name, nullptr);
    char text[96];
    for (int c = ' '; c <= '~'; c++)
        text[c - ' '] = static_cast<char>(c);
    text[sizeof text - 1] = '\0';
    ASSERT_EQ(text_height(font), text_height(by_name));
    ASSERT_EQ(text_length(font, text), text_length(by_name, text));
    BITMAP *ours = Solid_Bitmap(text_length(font, text), text_height(font), makecol(0, 0, 0));
    BITMAP *theirs = Solid_Bitmap(ours->w, ours->h, makecol(0, 0, 0));
    textout_ex(ours, font, text, 0, 0, makecol(255, 255, 255), -1);
    textout_ex(theirs, by_name, text, 0, 0, makecol(255, 255, 255), -1);
    EXPECT_EQ(Differing_Pixels(ours, theirs), 0);
    destroy_bitmap(ours);
    destroy_bitmap(theirs);
    destroy_font(by_name);
}

INSTANTIATE_TEST_SUITE_P(WindowDepths, From_Memory, ::testing::Values(15, 16, 32),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "bit";
                         });

// The same 300 bytes in a file, read by the library's own reader, and in
// memory, read by the byte reader; each step is taken on both and compared.
class Byte_Reader_Pair : public ::testing::Test {
protected:
    void SetUp() override
    {
        Start_Headless(32);
        for (int i = 0; i < 300; i++)
            bytes_.push_back(static_cast<unsigned char>(i * 37 + 11));
        const int fd = mkstemp(path_);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, bytes_.data(), bytes_.size()), static_cast<ssize_t>(bytes_.size()));
        close(fd);
        file_ = pack_fopen(path_, F_READ);
        reader_ = Byte_Reader{bytes_.data(), bytes_.size(), 0};
        memory_ = Open_Byte_Reader(reader_);
        ASSERT_NE(file_, nullptr);
        ASSERT_NE(memory_, nullptr);
    }
    void TearDown() override
    {
        if (file_)
            pack_fclose(file_);
        if (memory_)
            pack_fclose(memory_);
        unlink(path_);
    }

    template <typename Step>
    void Both(const char *what, Step step)
    {
        const long from_file = step(file_), from_memory = step(memory_);
        EXPECT_EQ(from_memory, from_file) << what;
        EXPECT_EQ(pack_feof(memory_) != 0, pack_feof(file_) != 0) << "end after " << what;
    }

    Bytes bytes_;
    char path_[40] = "/tmp/vasteron_byte_reader_XXXXXX";
    Byte_Reader reader_{nullptr, 0, 0};
    PACKFILE *file_ = nullptr;
    PACKFILE *memory_ = nullptr;
};

// The packfile over bytes answers every call as the library's reader of the
// same file does, up to and past the end.
TEST_F(Byte_Reader_Pair, ReadsAsTheLibrarysFileReaderDoes)
{
    auto both = [this](const char *what, auto step) { Both(what, step); };
    both("a byte", [](PACKFILE *f) { return long(pack_getc(f)); });
    both("a little-endian word", [](PACKFILE *f) { return long(pack_igetw(f)); });
    both("a little-endian long", [](PACKFILE *f) { return long(pack_igetl(f)); });
    both("a skip", [](PACKFILE *f) { return long(pack_fseek(f, 100)); });
    both("another byte", [](PACKFILE *f) { return long(pack_getc(f)); });
    both("a read of 150 bytes", [](PACKFILE *f) {
        unsigned char block[150];
        const long got = pack_fread(block, sizeof block, f);
        // Unsigned, so the sum may wrap; the top bit is dropped to fit a long.
        unsigned long sum = static_cast<unsigned long>(got);
        for (long i = 0; i < got; i++)
            sum = sum * 31 + block[i];
        return static_cast<long>(sum >> 1);
    });
    both("a read past the end", [](PACKFILE *f) {
        unsigned char block[100];
        return pack_fread(block, sizeof block, f);
    });
    both("a byte at the end", [](PACKFILE *f) { return long(pack_getc(f)); });
}

// A skip that lands exactly on the end succeeds, as the library's does.
TEST_F(Byte_Reader_Pair, SkipsToExactlyTheEndAsTheLibrarysFileReaderDoes)
{
    Both("a byte", [](PACKFILE *f) { return long(pack_getc(f)); });
    Both("a skip to exactly the end", [](PACKFILE *f) { return long(pack_fseek(f, 299)); });
    Both("a skip of nothing at the end", [](PACKFILE *f) { return long(pack_fseek(f, 0)); });
    Both("a byte at the end", [](PACKFILE *f) { return long(pack_getc(f)); });
}

}  // namespace
