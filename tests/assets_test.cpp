// Loading the artwork: the sprites cut from good sheets, and every way a missing
// or damaged file is reported by name instead of crashing, hanging or eating
// memory. Damaged files are loaded in a child process each.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "artwork/asset_checks.h"
#include "artwork/asset_loading.h"
#include "artwork/assets.h"
#include "artwork/decoding.h"
#include "font_grid.h"
#include "headless.h"
#include "picture_bytes.h"

namespace {

// ---------------------------------------------------------------- the tables

// The files and the sprite rectangles below are written out by hand from
// the game's design, on purpose: never point them at the game's own tables
// (data_files.h, sprite_atlas.h), or these tests could not fail.

struct Sheet_Spec {
    const char *file;
    BITMAP **sheet;
    int w, h;  // a synthetic sheet just reaches the extent of its rectangles
};

const Sheet_Spec SHEETS[] = {
    {"Space_gui.bmp", &GUI_Overlay, 790, 590},
    {"Space_ship_1.bmp", &SpaceShips, 50, 101},
    {"Star_Types.bmp", &Stars, 600, 400},
    {"Wallpaper.bmp", &WallPaper, 40, 30},
    {"BMP_Planets_Gasoids.bmp", &Planets_Gasoids, 449, 149},
    {"BMP_Planets_Rocky.bmp", &Planets_Rocky, 300, 100},
    {"Info_Bracket.bmp", &Info_Bracket, 60, 76},
    {"VYR_Logo.BMP", &GAME_LOGO_1, 32, 16},
    {"GAME_Logo.BMP", &GAME_LOGO_2, 48, 16},
    {"Gui_radar_stuff.bmp", &RadarStuff, 219, 105},
};

const char INFO_FONT_FILE[] = "info_font_1.pcx";

struct Rect_Spec {
    const char *name;
    BITMAP **sprite;
    BITMAP **sheet;
    int x, y, w, h;
};

const Rect_Spec RECTS[] = {
    {"GUI_OVERLAY_BMP", &GUI_OVERLAY_BMP, &GUI_Overlay, 0, 0, 790, 164},
    {"GUI_MAIN_BMP", &GUI_MAIN_BMP, &GUI_Overlay, 3, 172, 377, 107},
    {"Zoom_Status_Pic_1", &Zoom_Status_Pic_1, &GUI_Overlay, 400, 180, 144, 34},
    {"Zoom_Status_Pic_2", &Zoom_Status_Pic_2, &GUI_Overlay, 400, 220, 144, 370},
    {"Radar_HorizLine", &Radar_HorizLine, &RadarStuff, 0, 0, 106, 2},
    {"Radar_VertLine", &Radar_VertLine, &RadarStuff, 108, 0, 111, 104},
    {"Radar_YellowSun", &Radar_YellowSun, &RadarStuff, 0, 4, 19, 19},
    {"Radar_RedGiant", &Radar_RedGiant, &RadarStuff, 20, 4, 19, 19},
    {"Radar_BlackHole", &Radar_BlackHole, &RadarStuff, 80, 4, 19, 19},
    {"Radar_Gasoid_1", &Radar_Gasoid_1, &RadarStuff, 0, 24, 18, 18},
    {"Radar_Gasoid_2", &Radar_Gasoid_2, &RadarStuff, 20, 24, 18, 18},
    {"Radar_Rocky_1", &Radar_Rocky_1, &RadarStuff, 60, 24, 18, 18},
    {"Radar_Rocky_2", &Radar_Rocky_2, &RadarStuff, 80, 24, 18, 18},
    {"Radar_Blue_Star", &Radar_Blue_Star, &RadarStuff, 40, 54, 18, 18},
    {"Radar_Galaxy", &Radar_Galaxy, &RadarStuff, 0, 79, 106, 26},
    {"Radar_Ship", &Radar_Ship, &RadarStuff, 60, 44, 8, 8},
    {"Radar_Friendy_Ship", &Radar_Friendy_Ship, &RadarStuff, 60, 54, 8, 8},
    {"Zoom_Ship_Icon", &Zoom_Ship_Icon, &RadarStuff, 90, 44, 15, 14},
    {"Sprite_Yellow_Star", &Sprite_Yellow_Star, &Stars, 0, 0, 199, 199},
    {"Sprite_RedGiant_Star", &Sprite_RedGiant_Star, &Stars, 0, 200, 199, 200},
    {"Sprite_Black_Hole", &Sprite_Black_Hole, &Stars, 300, 97, 100, 100},
    {"Sprite_Blue_Star", &Sprite_Blue_Star, &Stars, 401, 0, 199, 199},
    {"Sprite_Planet_Gasoid_1", &Sprite_Planet_Gasoid_1, &Planets_Gasoids, 0, 0, 149, 149},
    {"Sprite_Planet_Gasoid_2", &Sprite_Planet_Gasoid_2, &Planets_Gasoids, 150, 0, 299, 149},
    {"Sprite_Planet_Rocky_1", &Sprite_Planet_Rocky_1, &Planets_Rocky, 0, 0, 100, 100},
    {"Sprite_Planet_Rocky_2", &Sprite_Planet_Rocky_2, &Planets_Rocky, 201, 0, 99, 100},
    {"Sprite_SpaceShip_PLAYER", &Sprite_SpaceShip_PLAYER, &SpaceShips, 0, 0, 49, 49},
    {"SpaceShip_Shield_GRN", &SpaceShip_Shield_GRN, &SpaceShips, 0, 51, 50, 50},
    {"SpaceShip_Shield_YLW", &SpaceShip_Shield_YLW, &SpaceShips, 0, 51, 50, 50},
    {"SpaceShip_Shield_RED", &SpaceShip_Shield_RED, &SpaceShips, 0, 51, 50, 50},
};

// Every global the loader fills, for "nothing left dangling".
std::vector<BITMAP **> All_Bitmap_Globals()
{
    std::vector<BITMAP **> all = {&Buffer, &RadarWindow};
    for (const Sheet_Spec &s : SHEETS)
        all.push_back(s.sheet);
    for (const Rect_Spec &r : RECTS)
        all.push_back(r.sprite);
    return all;
}

// ---------------------------------------------------------------- files

// A sheet pixel's colour tells where it stands, so a sprite's first pixel
// shows which corner of the sheet it was cut from (exact at 24 and 32 bits).
int Coded_Colour(int depth, int x, int y)
{
    return makecol_depth(depth, x & 255, y & 255, (x >> 8) << 4 | (y >> 8));
}

void Write_Sheet(const char *file, int w, int h)
{
    BITMAP *sheet = create_bitmap_ex(24, w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            putpixel(sheet, x, y, Coded_Colour(24, x, y));
    ASSERT_EQ(save_bmp(file, sheet, NULL), 0) << file;
    destroy_bitmap(sheet);
}

constexpr int GLYPH_W = 6, GLYPH_H = 9, GLYPHS_A_ROW = 16;

// A font of `glyphs` characters from space on, in the library's grid layout.
void Write_Font(const char *file, int glyphs)
{
    ASSERT_EQ(Save_Font_Picture(file, Font_Grid(glyphs, GLYPH_W, GLYPH_H, GLYPHS_A_ROW)), 0);
}

void Write_Good_Files()
{
    for (const Sheet_Spec &s : SHEETS)
        Write_Sheet(s.file, s.w, s.h);
    Write_Font(INFO_FONT_FILE, 95);
}

// ---------------------------------------------------------------- children

#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER 1
#endif
#endif

// 1 GiB of address space for a child, so a huge allocation fails loudly. The
// address sanitizer reserves terabytes for itself: there the peak memory of
// the children is all that shows a large allocation.
void Limit_Address_Space()
{
#ifndef ADDRESS_SANITIZER
    struct rlimit limit = {1L << 30, 1L << 30};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

// The real game prints the reason and ends with -1; so does the child, after
// proving that the failed load left nothing behind and `font` still works.
[[noreturn]] void Load_In_Child()
{
    Limit_Address_Space();
    // A load that waits forever ends by SIGALRM: a failure, not a hung test.
    alarm(10);
    FONT *library_font = font;
    char why[ASSET_ERROR_SIZE];
    if (Load_Assets(why)) {
        Release_Assets();
        std::fprintf(stderr, "loaded\n");
        std::exit(0);
    }
    for (BITMAP **global : All_Bitmap_Globals())
        if (*global) {
            std::fprintf(stderr, "left a bitmap behind\n");
            std::exit(3);
        }
    if (font != library_font) {
        std::fprintf(stderr, "left the font changed\n");
        std::exit(4);
    }
    BITMAP *scratch = create_bitmap(64, 16);
    textout_ex(scratch, font, "Vasteron", 0, 0, makecol(255, 255, 255), -1);
    destroy_bitmap(scratch);
    std::fprintf(stderr, "%s\n", why);
    std::exit(-1);
}

std::string Escaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (std::string("\\.^$|()[]{}*+?").find(c) != std::string::npos)
            out += '\\';
        out += c;
    }
    return out;
}

// The most memory any child of this process has held.
long Children_Peak_Megabytes()
{
    struct rusage usage;
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024;
}

// ---------------------------------------------------------------- fixture

class Assets : public ::testing::Test {
protected:
    void SetUp() override
    {
        Start_Headless(32);
        char cwd[PATH_MAX];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        old_cwd_ = cwd;
        char dir[] = "/tmp/vasteron_assets_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        ASSERT_EQ(chdir(dir), 0);
    }

    void TearDown() override
    {
        Release_Assets();
        ASSERT_EQ(chdir(old_cwd_.c_str()), 0);
        if (DIR *d = opendir(dir_.c_str())) {
            while (dirent *entry = readdir(d))
                if (entry->d_name[0] != '.')
                    std::remove((dir_ + "/" + entry->d_name).c_str());
            closedir(d);
        }
        rmdir(dir_.c_str());
        set_color_depth(32);
    }

    // Loads in a child, expects status -1 with `reason` for `file`, quickly.
    void Expect_Refused(const std::string &file, const std::string &reason)
    {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EXIT(Load_In_Child(), ::testing::ExitedWithCode(255),
                    Escaped("cannot load " + file + ": " + reason))
            << file << ": " << reason;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 2.0) << file << ": " << reason;
    }

    std::string old_cwd_, dir_;
};

class Assets_At_Depth : public Assets, public ::testing::WithParamInterface<int> {};

// ---------------------------------------------------------------- good files

void Expect_Table_Sprites(int depth, bool coded_sheets)
{
    for (const Rect_Spec &r : RECTS) {
        BITMAP *sprite = *r.sprite;
        ASSERT_NE(sprite, nullptr) << r.name;
        EXPECT_EQ(sprite->w, r.w) << r.name;
        EXPECT_EQ(sprite->h, r.h) << r.name;
        EXPECT_EQ(bitmap_color_depth(sprite), depth) << r.name;
        EXPECT_TRUE(is_sub_bitmap(sprite)) << r.name;
        EXPECT_TRUE(is_same_bitmap(sprite, *r.sheet)) << r.name << " is not cut from its sheet";
        if (coded_sheets && depth == 32) {
            EXPECT_EQ(getpixel(sprite, 0, 0), Coded_Colour(32, r.x, r.y)) << r.name << " corner";
        }
    }
}

TEST_P(Assets_At_Depth, GoodFilesGiveTheTableSpritesAtTheWindowDepth)
{
    const int depth = GetParam();
    set_color_depth(depth);
    Write_Good_Files();
    FONT *library_font = font;
    set_trans_blender(0, 0, 0, 255);

    char why[ASSET_ERROR_SIZE] = "";
    ASSERT_TRUE(Load_Assets(why)) << why;

    Expect_Table_Sprites(depth, true);
    for (const Sheet_Spec &s : SHEETS) {
        ASSERT_NE(*s.sheet, nullptr) << s.file;
        EXPECT_EQ((*s.sheet)->w, s.w) << s.file;
        EXPECT_EQ((*s.sheet)->h, s.h) << s.file;
        EXPECT_EQ(bitmap_color_depth(*s.sheet), depth) << s.file;
    }
    ASSERT_NE(Buffer, nullptr);
    ASSERT_NE(RadarWindow, nullptr);
    EXPECT_EQ(Buffer->w, 815);
    EXPECT_EQ(Buffer->h, 615);
    EXPECT_EQ(RadarWindow->w, 115);
    EXPECT_EQ(RadarWindow->h, 115);
    EXPECT_TRUE(is_memory_bitmap(Buffer));
    EXPECT_TRUE(is_memory_bitmap(RadarWindow));
    EXPECT_EQ(bitmap_color_depth(Buffer), depth);

    // Our font, not the library's: 6 pixels a glyph, 9 rows.
    EXPECT_NE(font, library_font);
    EXPECT_EQ(text_height(font), GLYPH_H);
    EXPECT_EQ(text_length(font, "Sol"), 3 * GLYPH_W);

    // The blender mixes a translucent sprite in at 100 of 255 (16 bits lose
    // a little on the way).
    BITMAP *white = Solid_Bitmap(1, 1, makecol(255, 255, 255));
    BITMAP *black = Solid_Bitmap(1, 1, makecol(0, 0, 0));
    draw_trans_sprite(black, white, 0, 0);
    EXPECT_NEAR(getr(getpixel(black, 0, 0)), 100, depth == 16 ? 12 : 4);
    destroy_bitmap(white);
    destroy_bitmap(black);

    Release_Assets();
    for (BITMAP **global : All_Bitmap_Globals())
        EXPECT_EQ(*global, nullptr);
    EXPECT_EQ(font, library_font);
    Release_Assets();  // a second release finds nothing to free
}

INSTANTIATE_TEST_SUITE_P(Depths, Assets_At_Depth, ::testing::Values(32, 16));

TEST_F(Assets, GeneratedArtworkGivesTheTableSprites)
{
    for (int depth : {32, 16}) {
        set_color_depth(depth);
        ASSERT_TRUE(Load_Painted_Artwork());
        Expect_Table_Sprites(depth, false);
        Release_Assets();
    }
}

TEST_F(Assets, NarrowerOrShorterSheetsGiveClippedSprites)
{
    Write_Good_Files();
    Write_Sheet("Gui_radar_stuff.bmp", 150, 105);
    Write_Sheet("Star_Types.bmp", 600, 300);

    char why[ASSET_ERROR_SIZE] = "";
    ASSERT_TRUE(Load_Assets(why)) << why;
    EXPECT_EQ(Radar_VertLine->w, 150 - 108);
    EXPECT_EQ(Radar_VertLine->h, 104);
    EXPECT_EQ(Radar_Galaxy->w, 106);
    EXPECT_EQ(Sprite_RedGiant_Star->w, 199);
    EXPECT_EQ(Sprite_RedGiant_Star->h, 300 - 200);
    EXPECT_EQ(Sprite_Yellow_Star->h, 199);
}

TEST_F(Assets, FailureAfterTheFontPutsTheLibraryFontBack)
{
    Write_Good_Files();
    std::remove("Gui_radar_stuff.bmp");
    FONT *library_font = font;

    char why[ASSET_ERROR_SIZE] = "";
    EXPECT_FALSE(Load_Assets(why));
    // The folder it looked in, and how to start it where its files are.
    EXPECT_EQ(std::string(why), "cannot load Gui_radar_stuff.bmp: file is missing from " + dir_ +
                                    "\nThe game reads its data from the folder it starts in; the vasteron "
                                    "launcher starts it in the folder where its data is installed.");
    EXPECT_EQ(font, library_font);
    for (BITMAP **global : All_Bitmap_Globals())
        EXPECT_EQ(*global, nullptr);
}

// The ship sheet saved RLE8 compressed, rows of one run each: colour 2 in
// the top 40 rows, colour 1 below.
TEST_F(Assets, RunLengthCompressedSheetsLoad)
{
    Write_Good_Files();
    Bytes stream;
    for (int row = 0; row < 101; row++)   // the bottom row first
        stream.insert(stream.end(), {50, row < 61 ? uint8_t(1) : uint8_t(2), 0, 0});
    stream.insert(stream.end(), {0, 1});
    Write_Bytes("Space_ship_1.bmp", Make_Rle_Bmp(50, 101, 8, stream));

    char why[ASSET_ERROR_SIZE] = "";
    ASSERT_TRUE(Load_Assets(why)) << why;
    EXPECT_EQ(SpaceShips->w, 50);
    EXPECT_EQ(SpaceShips->h, 101);
    EXPECT_EQ(bitmap_color_depth(SpaceShips), 32);
    const int top = getpixel(SpaceShips, 0, 0), bottom = getpixel(SpaceShips, 49, 100);
    EXPECT_NE(top, bottom);
    EXPECT_EQ(Count_Colour(SpaceShips, 0, 0, 49, 39, top), 50 * 40);
    EXPECT_EQ(Count_Colour(SpaceShips, 0, 40, 49, 100, bottom), 50 * 61);
}

// Palette sheets (here all ten, each with a palette of its own) are
// converted through the library's one current palette: loaded together they
// still come out as each alone, as load_bitmap reads it by name.
TEST_F(Assets, PaletteSheetsKeepTheirOwnColours)
{
    Write_Font(INFO_FONT_FILE, 95);
    for (int i = 0; i < 10; i++) {
        const Sheet_Spec &made = SHEETS[i];
        BITMAP *sheet = create_bitmap_ex(8, made.w, made.h);
        for (int y = 0; y < made.h; y++)
            for (int x = 0; x < made.w; x++)
                putpixel(sheet, x, y, (x / 3 + y / 5) % 256);
        PALETTE palette;
        for (int c = 0; c < 256; c++)
            palette[c] = RGB{static_cast<unsigned char>((c * (i + 3)) % 64), static_cast<unsigned char>((c + 7 * i) % 64),
                             static_cast<unsigned char>((63 - c / 4 + i) % 64), 0};
        ASSERT_EQ(save_bmp(made.file, sheet, palette), 0) << made.file;
        destroy_bitmap(sheet);
    }

    char why[ASSET_ERROR_SIZE] = "";
    ASSERT_TRUE(Load_Assets(why)) << why;
    for (const Sheet_Spec &made : SHEETS) {
        BITMAP *alone = load_bitmap(made.file, NULL);
        ASSERT_NE(alone, nullptr) << made.file;
        EXPECT_EQ(Differing_Pixels(*made.sheet, alone), 0) << made.file;
        destroy_bitmap(alone);
    }
}

// The sheets are loaded side by side, yet with several files bad the one
// named is the first of them in loading order, the font before every sheet.
TEST_F(Assets, TheFirstBadFileInLoadingOrderIsNamed)
{
    struct Case {
        std::vector<std::string> missing;
        std::string named;
    };
    const Case CASES[] = {
        {{"Gui_radar_stuff.bmp", INFO_FONT_FILE}, INFO_FONT_FILE},
        {{"Info_Bracket.bmp", "Star_Types.bmp", "GAME_Logo.BMP"}, "Star_Types.bmp"},
        {{"Gui_radar_stuff.bmp", "Space_gui.bmp"}, "Space_gui.bmp"},
    };
    for (const Case &c : CASES) {
        Write_Good_Files();
        for (const std::string &file : c.missing)
            std::remove(file.c_str());
        Expect_Refused(c.named, "file is missing");
    }
}

// The start-up sets the sheets loading before the devices go in: the load
// takes them over from there, and a start-up that ends before the load
// leaves nothing behind.
TEST_F(Assets, SheetsSetLoadingEarlyAreTakenOverOrReleased)
{
    Write_Good_Files();
    Start_Loading_Sheets();
    Release_Assets();
    for (BITMAP **global : All_Bitmap_Globals())
        EXPECT_EQ(*global, nullptr);

    Start_Loading_Sheets();
    char why[ASSET_ERROR_SIZE] = "";
    ASSERT_TRUE(Load_Assets(why)) << why;
    Expect_Table_Sprites(32, true);
}

// ---------------------------------------------------------------- damaged files

class Each_File : public Assets, public ::testing::WithParamInterface<int> {};

// Missing, empty, cut short (inside the header and inside the pixels) and
// garbage: each of the eleven files, loaded with all the others good.
TEST_P(Each_File, MissingEmptyTruncatedOrGarbageIsNamed)
{
    Write_Good_Files();
    const bool is_font = GetParam() == 10;
    const std::string file = is_font ? INFO_FONT_FILE : SHEETS[GetParam()].file;
    const Bytes good = Read_Bytes(file);
    ASSERT_GT(good.size(), 200u);

    std::remove(file.c_str());
    Expect_Refused(file, "file is missing");

    ASSERT_TRUE(Write_Bytes(file, {}));
    Expect_Refused(file, "file is empty");

    ASSERT_TRUE(Write_Bytes(file, Bytes(good.begin(), good.begin() + 30)));
    Expect_Refused(file, "file is truncated");

    // Half the pixels; the font's 769-byte palette at its end does not count.
    const std::size_t pixels_end = is_font ? good.size() - 769 : good.size();
    ASSERT_TRUE(Write_Bytes(file, Bytes(good.begin(), good.begin() + pixels_end / 2)));
    Expect_Refused(file, "file is truncated");

    std::mt19937 random(GetParam());
    Bytes garbage(good.size());
    for (unsigned char &b : garbage)
        b = static_cast<unsigned char>(random());
    garbage[0] = 'G';
    ASSERT_TRUE(Write_Bytes(file, garbage));
    Expect_Refused(file, is_font ? "not a PCX file" : "not a BMP file");

    EXPECT_LT(Children_Peak_Megabytes(), 200);
}

INSTANTIATE_TEST_SUITE_P(Files, Each_File, ::testing::Range(0, 11));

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

// A named pipe with no writer (opening it to read would wait for ever), a
// folder, a device and a socket in place of a sheet or of the font: each is
// refused by name at once.
TEST_F(Assets, DataFilesThatAreNotPlainFilesAreRefusedWithoutWaiting)
{
    Write_Good_Files();
    struct Case {
        const char *file;
        std::function<void(const char *)> make;
        const char *reason;
    } cases[] = {
        {"Star_Types.bmp", [](const char *f) { ASSERT_EQ(mkfifo(f, 0644), 0); }, "is a named pipe, not a plain file"},
        {FONT_FILE, [](const char *f) { ASSERT_EQ(mkfifo(f, 0644), 0); }, "is a named pipe, not a plain file"},
        {"Wallpaper.bmp", [](const char *f) { ASSERT_EQ(mkdir(f, 0755), 0); }, "is a folder, not a plain file"},
        {"Space_gui.bmp", [](const char *f) { ASSERT_EQ(symlink("/dev/zero", f), 0); }, "is a device, not a plain file"},
        {FONT_FILE, [](const char *f) { ASSERT_EQ(symlink("/dev/null", f), 0); }, "is a device, not a plain file"},
        {"Gui_radar_stuff.bmp", Make_Socket, "is a socket, not a plain file"},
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

struct Damage {
    const char *what;
    const char *file;
    std::function<Bytes()> bytes;
    const char *reason;
};

const char NEWER[] = "has a newer BMP header (version 4 or 5); save it as a Windows 3 BMP";
const char BAD_WIDTH[] = "width is not between 1 and 4096 pixels";
const char BAD_HEIGHT[] = "height is not between 1 and 4096 pixels";
const char OVERRUN[] = "has a compressed run that overruns its row; save it uncompressed";

Bmp_Fields Sized(int32_t w, int32_t h, long long data = 200)
{
    Bmp_Fields f;
    f.w = w;
    f.h = h;
    f.data = data;
    return f;
}

// Encoded runs of 200 pixels on a 4-pixel row.
Bytes Rle_Past_A_Row(uint16_t bits)
{
    Bytes stream;
    for (int i = 0; i < 40; i++) {
        stream.push_back(200);
        stream.push_back(0x17);
    }
    return Make_Rle_Bmp(4, 2, bits, stream);
}

// A font picture that is really a PCX, but of the given picture.
Bytes Pcx_Of(BITMAP *picture)
{
    PALETTE palette = {};
    save_pcx("picture.pcx", picture, palette);
    destroy_bitmap(picture);
    Bytes b = Read_Bytes("picture.pcx");
    std::remove("picture.pcx");
    return b;
}

Bytes Font_Of(int glyphs)
{
    Write_Font("picture.pcx", glyphs);
    Bytes b = Read_Bytes("picture.pcx");
    std::remove("picture.pcx");
    return b;
}

const Damage DAMAGES[] = {
    {"RLE8 with runs past a row", "Star_Types.bmp", [] { return Rle_Past_A_Row(8); }, OVERRUN},
    {"RLE4 with runs past a row", "Space_ship_1.bmp", [] { return Rle_Past_A_Row(4); }, OVERRUN},
    {"width x height overflows int", "BMP_Planets_Rocky.bmp", [] { return Make_Bmp(Sized(0x40000000, 4)); }, BAD_WIDTH},
    {"65536 x 65536", "Wallpaper.bmp", [] { return Make_Bmp(Sized(65536, 65536)); }, BAD_WIDTH},
    {"20000 x 20000 in 300 bytes", "Info_Bracket.bmp", [] { return Make_Bmp(Sized(20000, 20000, 246)); }, BAD_WIDTH},
    {"20000 rows", "GAME_Logo.BMP", [] { return Make_Bmp(Sized(4, 20000)); }, BAD_HEIGHT},
    {"no width", "VYR_Logo.BMP", [] { return Make_Bmp(Sized(0, 2)); }, BAD_WIDTH},
    {"negative width", "VYR_Logo.BMP", [] { return Make_Bmp(Sized(-4, 2)); }, BAD_WIDTH},
    {"huge pixel offset", "VYR_Logo.BMP",
     [] {
         Bytes b = Make_Bmp(Bmp_Fields());
         b[10] = b[11] = b[12] = 0xFF;
         b[13] = 0x7F;
         return b;
     },
     "pixel data offset lies past the end of the file"},
    {"pixel offset inside the header", "VYR_Logo.BMP",
     [] {
         Bmp_Fields f;
         f.offset = 20;
         return Make_Bmp(f);
     },
     "pixel data offset points into the header"},
    {"108-byte header", "Space_gui.bmp",
     [] {
         Bmp_Fields f;
         f.header = 108;
         return Make_Bmp(f);
     },
     NEWER},
    {"124-byte header", "Space_gui.bmp",
     [] {
         Bmp_Fields f;
         f.header = 124;
         return Make_Bmp(f);
     },
     NEWER},
    {"64-byte header", "Space_gui.bmp",
     [] {
         Bmp_Fields f;
         f.header = 64;
         return Make_Bmp(f);
     },
     "has a BMP header of an unknown kind; save it as a Windows 3 BMP"},
    {"top-down rows", "BMP_Planets_Gasoids.bmp", [] { return Make_Bmp(Sized(4, -2, -1)); },
     "stores its rows top-down; save it as a plain Windows 3 BMP"},
    {"2 bits a pixel", "Gui_radar_stuff.bmp",
     [] {
         Bmp_Fields f;
         f.bits = 2;
         return Make_Bmp(f);
     },
     "has a bit depth the library cannot read (1, 4, 8, 16, 24 or 32 bits)"},
    {"BGR colour masks", "Gui_radar_stuff.bmp",
     [] {
         Bmp_Fields f;
         f.bits = 32;
         f.compression = 3;
         f.masks = {0xFF, 0xFF00, 0xFF0000};
         return Make_Bmp(f);
     },
     "has colour masks the library cannot read; save it as a 24-bit Windows 3 BMP"},
    {"JPEG inside", "Gui_radar_stuff.bmp",
     [] {
         Bmp_Fields f;
         f.compression = 4;
         return Make_Bmp(f);
     },
     "uses a compression the library cannot read; save it uncompressed"},
    {"pixels one byte short", "Gui_radar_stuff.bmp",
     [] {
         Bmp_Fields f;
         f.data = 2 * 12 - 1;
         return Make_Bmp(f);
     },
     "file is truncated"},
    {"sheet too small for its sprites", "Gui_radar_stuff.bmp",
     [] {
         Write_Sheet("picture.bmp", 100, 50);
         Bytes b = Read_Bytes("picture.bmp");
         std::remove("picture.bmp");
         return b;
     },
     "sprite's origin lies outside its sheet (Radar_VertLine at 108, 0 on a 100 x 50 sheet)"},
    {"PCX that is not a font grid", INFO_FONT_FILE,
     [] {
         BITMAP *picture = create_bitmap_ex(8, 64, 64);
         clear_to_color(picture, 3);
         circlefill(picture, 32, 32, 20, 1);
         return Pcx_Of(picture);
     },
     "holds no glyph boxes; frame each character in colour 255"},
    {"half a font", INFO_FONT_FILE, [] { return Font_Of(47); },
     "font lacks characters between space and tilde"},
    {"grid of too many glyphs", INFO_FONT_FILE, [] { return Font_Of(FONT_GLYPH_LIMIT + 1); },
     "holds more glyph boxes than there are characters from 32 to 255"},
    {"24-bit PCX", INFO_FONT_FILE, [] { return Make_Pcx(0, 0, 9, 9, 10, Bytes(400, 0x20), 8, 3); },
     "is not a 256-colour PCX; save the font with 8 bits in one plane"},
    {"monochrome PCX", INFO_FONT_FILE, [] { return Make_Pcx(0, 0, 9, 9, 2, Bytes(40, 0x20), 1, 1); },
     "is not a 256-colour PCX; save the font with 8 bits in one plane"},
    {"PCX window turned round", INFO_FONT_FILE, [] { return Make_Pcx(10, 0, 0, 10, 16, Bytes(400, 0x20)); },
     BAD_WIDTH},
    {"PCX of 65536 x 65536", INFO_FONT_FILE, [] { return Make_Pcx(0, 0, 65535, 65535, 65535, Bytes(300, 0x20)); },
     BAD_WIDTH},
    {"PCX of no bytes a line", INFO_FONT_FILE, [] { return Make_Pcx(0, 0, 9, 9, 0, Bytes(100, 0x20)); },
     "bytes per line do not fit the width"},
    {"PCX whose runs end a line early", INFO_FONT_FILE,
     [] {
         Bytes runs;
         for (int i = 0; i < 99; i++) {
             runs.push_back(0xC0 | 63);
             runs.push_back(0xFF);
         }
         return Make_Pcx(0, 0, 99, 99, 100, runs);
     },
     "file is truncated"},
    {"PCX not run-length encoded", INFO_FONT_FILE,
     [] {
         Bytes b = Make_Pcx(0, 0, 9, 9, 10, Bytes(100, 0x20));
         b[2] = 0;
         return b;
     },
     "is not run-length encoded"},
};

TEST_F(Assets, DamagedHeadersAreRefusedQuicklyAndSmall)
{
    Write_Good_Files();
    for (const Damage &damage : DAMAGES) {
        SCOPED_TRACE(damage.what);
        const Bytes good = Read_Bytes(damage.file);
        ASSERT_TRUE(Write_Bytes(damage.file, damage.bytes()));
        Expect_Refused(damage.file, damage.reason);
        ASSERT_TRUE(Write_Bytes(damage.file, good));
    }
    EXPECT_LT(Children_Peak_Megabytes(), 200);
}

// The font's limits, each taken exactly: a glyph box for every character
// from 32 to 255 is the most a font may hold, and one from space to tilde
// is the least.
TEST_F(Assets, FontLimitsHoldToTheGlyph)
{
    const Bytes all_characters = Font_Of(224);
    EXPECT_EQ(Check_Font_Grid(all_characters.data(), all_characters.size()), nullptr);
    const Bytes one_too_many = Font_Of(225);
    EXPECT_STREQ(Check_Font_Grid(one_too_many.data(), one_too_many.size()),
                 "holds more glyph boxes than there are characters from 32 to 255");

    struct Case {
        int glyphs;   // from space on
        const char *reason;
    } cases[] = {{95, nullptr}, {94, "font lacks characters between space and tilde"}};
    for (const Case &c : cases) {
        Write_Font("font.pcx", c.glyphs);
        PALETTE palette;
        FONT *f = load_font("font.pcx", palette, nullptr);
        ASSERT_NE(f, nullptr) << c.glyphs;
        const char *reason = Check_Font(f);
        EXPECT_EQ(reason ? std::string(reason) : "", c.reason ? std::string(c.reason) : "") << c.glyphs << " glyphs";
        destroy_font(f);
    }
}

Bytes Mutated(const Bytes &good, std::mt19937 &random, std::size_t header)
{
    Bytes b = good;
    const int changes = 1 + random() % 4;
    for (int i = 0; i < changes; i++) {
        const std::size_t at = random() % 3 ? random() % header : random() % b.size();
        b[at] = static_cast<unsigned char>(random() % 5 ? random() : (random() % 2 ? 0 : 0xFF));
    }
    if (random() % 4 == 0)
        b.resize(random() % b.size());
    return b;
}

// Every damaged copy that the checks let through goes to the library; a crash
// or a refusal there ends the child with a status of its own.
[[noreturn]] void Load_Mutants(const Bytes &sheet, const Bytes &font_file)
{
    Limit_Address_Space();
    std::mt19937 random(2024);
    int accepted = 0;
    for (int i = 0; i < 3000; i++) {
        const Bytes b = Mutated(sheet, random, 54);
        if (Check_Bmp(b.data(), b.size()))
            continue;
        accepted++;
        Write_Bytes("try.bmp", b);
        BITMAP *loaded = load_bitmap("try.bmp", NULL);
        if (!loaded || loaded->w < 1 || loaded->h < 1)
            std::exit(2);
        destroy_bitmap(loaded);
    }
    for (int i = 0; i < 1500; i++) {
        const Bytes b = Mutated(font_file, random, 128);
        if (Check_Font_Grid(b.data(), b.size()))
            continue;
        accepted++;
        Write_Bytes("try.pcx", b);
        PALETTE palette;
        FONT *loaded = load_font("try.pcx", palette, NULL);
        if (!loaded)
            std::exit(3);
        Check_Font(loaded);
        destroy_font(loaded);
    }
    std::fprintf(stderr, "accepted %d\n", accepted);
    std::exit(accepted > 100 ? 0 : 4);
}

// Whatever gets past the checks, the library reads without a crash: thousands
// of damaged copies of a good sheet and of the font, in one child.
TEST_F(Assets, WhatPassesTheChecksTheLibraryReads)
{
    Write_Sheet("sheet.bmp", 37, 11);
    Write_Font("font.pcx", 95);
    const Bytes sheet = Read_Bytes("sheet.bmp");
    const Bytes font_file = Read_Bytes("font.pcx");
    EXPECT_EXIT(Load_Mutants(sheet, font_file), ::testing::ExitedWithCode(0), "accepted");
}

// ---------------------------------------------------------------- the checks alone

TEST(Asset_Checks, RowsArePaddedToWholeWords)
{
    struct Case {
        int w;
        uint16_t bits;
        int stride;
    } cases[] = {{33, 1, 8}, {32, 1, 4}, {9, 4, 8}, {5, 8, 8}, {4, 8, 4}, {3, 16, 8}, {5, 24, 16}, {1, 24, 4}, {3, 32, 12}};
    for (const Case &c : cases) {
        Bmp_Fields f;
        f.w = c.w;
        f.bits = c.bits;
        f.h = 3;
        f.data = 3 * c.stride;
        const Bytes exact = Make_Bmp(f);
        EXPECT_EQ(Check_Bmp(exact.data(), exact.size()), nullptr) << c.w << " x " << c.bits;
        const Bytes short_one(exact.begin(), exact.end() - 1);
        EXPECT_STREQ(Check_Bmp(short_one.data(), short_one.size()), "file is truncated") << c.w << " x " << c.bits;
    }
}

TEST(Asset_Checks, OtherReadableKindsOfBmpPass)
{
    Bmp_Fields os2;
    os2.header = 12;
    Bmp_Fields os2_paletted = os2;
    os2_paletted.bits = 8;
    Bmp_Fields masks_565;
    masks_565.bits = 16;
    masks_565.compression = 3;
    masks_565.masks = {0xF800, 0x07E0, 0x001F};
    Bmp_Fields masks_555 = masks_565;
    masks_555.masks = {0x7C00, 0x03E0, 0x001F};
    Bmp_Fields masks_32 = masks_565;
    masks_32.bits = 32;
    masks_32.masks = {0xFF0000, 0xFF00, 0xFF};
    for (const Bmp_Fields &f :
         {os2, os2_paletted, masks_565, masks_555, masks_32, Sized(4096, 1, -1), Sized(1, 4096, -1)}) {
        const Bytes b = Make_Bmp(f);
        EXPECT_EQ(Check_Bmp(b.data(), b.size()), nullptr) << f.header << " " << f.bits << " " << f.w;
    }
    Bmp_Fields os2_tall = os2;
    os2_tall.h = 4097;
    os2_tall.data = 100;
    const Bytes tall = Make_Bmp(os2_tall);
    EXPECT_STREQ(Check_Bmp(tall.data(), tall.size()), "height is not between 1 and 4096 pixels");
    const Bytes wide = Make_Bmp(Sized(4097, 1, -1));
    EXPECT_STREQ(Check_Bmp(wide.data(), wide.size()), "width is not between 1 and 4096 pixels");
}

// The library's pixels of an RLE picture (colour indices, rows top first).
std::vector<int> Rle_Pixels(const Bytes &bmp, int w, int h)
{
    char dir[] = "/tmp/vasteron_rle_XXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/rle.bmp";
    Write_Bytes(file, bmp);
    set_color_conversion(COLORCONV_NONE);
    BITMAP *picture = load_bitmap(file.c_str(), NULL);
    set_color_conversion(COLORCONV_TOTAL);
    std::remove(file.c_str());
    rmdir(dir);
    std::vector<int> pixels;
    if (!picture)
        return pixels;
    EXPECT_EQ(picture->w, w);
    EXPECT_EQ(picture->h, h);
    for (int y = 0; y < picture->h; y++)
        for (int x = 0; x < picture->w; x++)
            pixels.push_back(getpixel(picture, x, y));
    destroy_bitmap(picture);
    return pixels;
}

// Valid compressed pixels pass, and the library reads them as the format
// describes them. Expected pixels worked out by hand from the format.
TEST(Asset_Checks, ValidRleBmpsPassAndReadAsTheFormatSays)
{
    Start_Headless(32);
    struct Case {
        const char *what;
        int w, h;
        uint16_t bits;
        Bytes stream;
        std::vector<int> pixels;
    } cases[] = {
        {"RLE8 runs, a padded copy and row ends", 4, 3, 8,
         {4, 5, 0, 0,  0, 3, 1, 2, 3, 0, 1, 9, 0, 0,  2, 7, 0, 0,  0, 1},
         {7, 7, 0, 0,  1, 2, 3, 9,  5, 5, 5, 5}},
        {"RLE8 ending early: the rows not reached stay 0", 3, 3, 8,
         {3, 4, 0, 1},
         {0, 0, 0,  0, 0, 0,  4, 4, 4}},
        {"RLE8 jumping right and up", 4, 3, 8,
         {1, 6, 0, 2, 2, 1, 1, 8, 0, 0, 4, 3, 0, 0, 0, 1},
         {3, 3, 3, 3,  0, 0, 0, 8,  6, 0, 0, 0}},
        {"RLE8 whole row in one copy, then the end mark", 3, 1, 8,
         {0, 3, 7, 8, 9, 0, 0, 1},
         {7, 8, 9}},
        {"RLE4 runs alternate, copies come four to a word", 5, 2, 4,
         {5, 0x12, 0, 0,  0, 5, 0x34, 0x56, 0x70, 0x00, 0, 0,  0, 1},
         {3, 4, 5, 6, 7,  1, 2, 1, 2, 1}},
        {"RLE4 ending on the top row with the end mark", 2, 1, 4,
         {2, 0x9A, 0, 1},
         {9, 10}},
    };
    for (const Case &c : cases) {
        const Bytes b = Make_Rle_Bmp(c.w, c.h, c.bits, c.stream);
        EXPECT_EQ(Check_Bmp(b.data(), b.size()), nullptr) << c.what;
        EXPECT_EQ(Rle_Pixels(b, c.w, c.h), c.pixels) << c.what;
    }
}

// Every stream the library would write outside its row or picture, or read
// past the end of, is refused by name; on a 4 x 2 picture unless told.
TEST(Asset_Checks, RleStreamsLeavingTheirRowOrPictureAreRefused)
{
    const char JUMP[] = "has a compressed jump that leaves the picture";
    const char CUT[] = "file is truncated";
    struct Case {
        const char *what;
        uint16_t bits;
        Bytes stream;
        const char *reason;
    } cases[] = {
        {"a run past its row", 8, {5, 1, 0, 0, 4, 1, 0, 1}, OVERRUN},
        {"pixels past the row, as padding", 8, {4, 1, 2, 0, 0, 0, 4, 1, 2, 0, 0, 0, 0, 1}, OVERRUN},
        {"runs adding up past the row", 8, {3, 1, 2, 1, 0, 1}, OVERRUN},
        {"a copy past its row", 8, {0, 5, 1, 2, 3, 4, 5, 0, 0, 1}, OVERRUN},
        {"a run after a jump to the row's end", 8, {0, 2, 4, 0, 1, 1, 0, 1}, OVERRUN},
        {"a jump right past the row", 8, {2, 1, 0, 2, 3, 0, 0, 1}, JUMP},
        {"a jump up past the top", 8, {0, 2, 0, 2, 0, 1}, JUMP},
        {"more rows than its height", 8, {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1},
         "has more compressed rows than its height"},
        {"no end mark after the last row", 8, {4, 1, 0, 0, 4, 1, 0, 0}, CUT},
        {"ending inside a row", 8, {2, 1}, CUT},
        {"no pixels at all", 8, {}, CUT},
        {"a code without its value", 8, {2}, CUT},
        {"a copy cut short", 8, {0, 4, 1, 2}, CUT},
        {"a copy without its padding byte", 8, {0, 3, 1, 2, 3}, CUT},
        {"a jump cut short", 8, {0, 2, 1}, CUT},
        {"RLE4: a run past its row", 4, {5, 0x12, 0, 1}, OVERRUN},
        {"RLE4: a copy past its row", 4, {0, 5, 0x12, 0x34, 0x50, 0, 0, 1}, OVERRUN},
        {"RLE4: a copy short of its word", 4, {0, 3, 0x12}, CUT},
    };
    for (const Case &c : cases) {
        const Bytes b = Make_Rle_Bmp(4, 2, c.bits, c.stream);
        EXPECT_STREQ(Check_Bmp(b.data(), b.size()), c.reason) << c.what;
    }

    // Only RLE8 at 8 bits and RLE4 at 4 bits.
    for (const auto &kind : {std::pair<uint16_t, uint32_t>{24, 1}, {4, 1}, {8, 2}, {1, 2}}) {
        Bmp_Fields f;
        f.bits = kind.first;
        f.compression = kind.second;
        f.data = 0;
        Bytes b = Make_Bmp(f);
        b.insert(b.end(), {0, 1});
        EXPECT_STREQ(Check_Bmp(b.data(), b.size()),
                     "is run-length compressed at a depth other than RLE8's 8 bits or RLE4's 4 bits")
            << kind.first << " bits, compression " << kind.second;
    }
}

TEST(Asset_Checks, EveryCutOfAGoodFileIsRefused)
{
    Start_Headless(32);
    char dir[] = "/tmp/vasteron_cuts_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string sheet_file = std::string(dir) + "/s.bmp", font_file = std::string(dir) + "/f.pcx";
    Write_Sheet(sheet_file.c_str(), 13, 7);
    Write_Font(font_file.c_str(), 95);
    const Bytes sheet = Read_Bytes(sheet_file), font_bytes = Read_Bytes(font_file);
    std::remove(sheet_file.c_str());
    std::remove(font_file.c_str());
    rmdir(dir);

    ASSERT_EQ(Check_Bmp(sheet.data(), sheet.size()), nullptr);
    ASSERT_EQ(Check_Font_Grid(font_bytes.data(), font_bytes.size()), nullptr);
    for (std::size_t size = 0; size < sheet.size(); size++)
        EXPECT_NE(Check_Bmp(sheet.data(), size), nullptr) << size;
    const Bytes rle = Make_Rle_Bmp(5, 2, 8, {0, 3, 1, 2, 3, 0, 2, 4, 0, 0, 5, 6, 0, 0, 0, 1});
    ASSERT_EQ(Check_Bmp(rle.data(), rle.size()), nullptr);
    for (std::size_t size = 0; size < rle.size(); size++)
        EXPECT_NE(Check_Bmp(rle.data(), size), nullptr) << "RLE8 cut at " << size;
    // The PCX's rows end where its trailing palette starts.
    for (std::size_t size = 0; size < font_bytes.size() - 769; size++)
        EXPECT_NE(Check_Font_Grid(font_bytes.data(), size), nullptr) << size;
}

TEST(Asset_Checks, SpriteOriginMustLieInsideItsSheet)
{
    struct Case {
        int sheet_w, sheet_h, x, y, w, h;
        bool fine;
    } cases[] = {
        {219, 105, 108, 0, 111, 104, true},   // just fits
        {150, 105, 108, 0, 111, 104, true},   // runs past the edge: clipped
        {219, 105, 218, 104, 1, 1, true},     // last pixel
        {219, 105, 219, 0, 1, 1, false},      // one past the right edge
        {219, 105, 0, 105, 1, 1, false},      // one past the bottom
        {219, 105, -1, 0, 5, 5, false},       // left of the sheet
        {219, 105, 0, INT_MIN, 5, 5, false},  // far above it
        {219, 105, 0, 0, 0, 5, false},        // no width
        {219, 105, 0, 0, 5, -5, false},       // negative height
        {219, 105, 10, 10, INT_MAX, INT_MAX, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Check_Sprite_Rect(c.sheet_w, c.sheet_h, c.x, c.y, c.w, c.h) == nullptr, c.fine)
            << c.x << ", " << c.y << " " << c.w << " x " << c.h;
}

}  // namespace
