// The loader tests' shared tables, files, children and fixture.
#include "asset_fixture.h"

#include <dirent.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "artwork/asset_loading.h"
#include "artwork/assets.h"
#include "font_grid.h"
#include "headless.h"

// Each sheet that sprites are cut from is just large enough for its rectangles in RECTS: Stars is
// 600 wide because Sprite_Blue_Star starts at 401 and is 199 wide. A rectangle that grows needs
// its sheet to grow too.
const Sheet_Row SHEETS[10] = {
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

// A const at namespace scope is private to its file by default; extern gives it a name other files
// can link to.
extern const char INFO_FONT_FILE[] = "info_font_1.pcx";

// The last two numbers are a width and a height, not a far corner: Radar_VertLine starts at 108
// and is 111 wide, ending at the sheet's edge, 219. The three shields share one rectangle.
const Rect_Row RECTS[30] = {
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
    // These two are cut from no sheet, so neither table lists them.
    std::vector<BITMAP **> all = {&Buffer, &RadarWindow};
    for (const Sheet_Row &s : SHEETS)
        all.push_back(s.sheet);
    for (const Rect_Row &r : RECTS)
        all.push_back(r.sprite);
    return all;
}

// A sheet pixel's colour tells where it stands, so a sprite's first pixel
// shows which corner of the sheet it was cut from (exact at 24 and 32 bits).
int Coded_Colour(int depth, int x, int y)
{
    // Red and green hold the low bytes of x and y, blue their high parts, four bits each, which is
    // unique below 4096. For 400, 220: red 144, green 220, blue 16.
    return makecol_depth(depth, x & 255, y & 255, (x >> 8) << 4 | (y >> 8));
}

void Write_Sheet(const char *file, int w, int h)
{
    // At 24 bits the coded colours reach the file without losing low bits.
    BITMAP *sheet = create_bitmap_ex(24, w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            putpixel(sheet, x, y, Coded_Colour(24, x, y));
    ASSERT_EQ(save_bmp(file, sheet, NULL), 0) << file;
    destroy_bitmap(sheet);
}

// A font of `glyphs` characters from space on, in the library's grid layout.
void Write_Font(const char *file, int glyphs)
{
    // A failed assertion returns from this function only; the caller carries on.
    ASSERT_EQ(Save_Font_Picture(file, Font_Grid(glyphs, GLYPH_W, GLYPH_H, GLYPHS_A_ROW)), 0);
}

void Write_Good_Files()
{
    for (const Sheet_Row &s : SHEETS)
        Write_Sheet(s.file, s.w, s.h);
    // Space to '~' is codes 32 to 126, 95 characters.
    Write_Font(INFO_FONT_FILE, 95);
}

#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature. The test is nested because a compiler without that macro
// could not parse it in the #elif above.
#define ADDRESS_SANITIZER 1
#endif
#endif

// 1 GiB of address space for a child, so a huge allocation fails loudly. The
// address sanitizer reserves terabytes for itself: there the peak memory of
// the children is all that shows a large allocation.
void Limit_Address_Space()
{
#ifndef ADDRESS_SANITIZER
    // Soft and hard limit are both lowered, so an unprivileged process cannot raise them again:
    // call this only in a child that is about to end.
    struct rlimit limit = {1L << 30, 1L << 30};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

// Root reads and enters every file and folder whatever its permissions; a
// player does not. The child gives that power up, as root may always give
// up its own, so that what a player's game may not read is refused here too.
void Read_As_A_Player()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    for (int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[CAP_TO_INDEX(power)].effective &= ~CAP_TO_MASK(power);
    if (syscall(SYS_capset, &header, data) != 0) {
        std::fprintf(stderr, "could not give up root's reading of every file\n");
        std::exit(5);
    }
}

// The real game prints the reason and ends with -1; so does the child, after
// proving that the failed load left nothing behind and `font` still works.
[[noreturn]] void Load_In_Child()
{
    Read_As_A_Player();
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

// Puts a backslash before each regex sign, so that a death test matches the text literally:
// "Wallpaper.bmp" becomes "Wallpaper\.bmp".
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
    // Counts only children that have ended and been waited for, and gives the largest one, not a
    // sum. It never falls, so earlier tests' children count too. Linux reports kilobytes.
    struct rusage usage;
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024;
}

void Assets::SetUp()
{
    Start_Headless(32);
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    old_cwd_ = cwd;
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char dir[] = "/tmp/vasteron_assets_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    // From here on, plain file names are read and written in the test's own directory.
    ASSERT_EQ(chdir(dir), 0);
}

void Assets::TearDown()
{
    Release_Assets();
    // Leave the directory before it is emptied and removed.
    ASSERT_EQ(chdir(old_cwd_.c_str()), 0);
    if (DIR *d = opendir(dir_.c_str())) {
        // Skips "." and ".."; rmdir below succeeds only once the directory is empty.
        while (dirent *entry = readdir(d))
            if (entry->d_name[0] != '.')
                std::remove((dir_ + "/" + entry->d_name).c_str());
        closedir(d);
    }
    rmdir(dir_.c_str());
    set_color_depth(32);
}

void Assets::Expect_Refused(const std::string &file, const std::string &reason)
{
    const auto start = std::chrono::steady_clock::now();
    // The child runs the load and the parent checks both its status and its stderr, where the
    // reason is printed. A crash or a leftover bitmap therefore fails even if the reason is right.
    EXPECT_EXIT(Load_In_Child(), ::testing::ExitedWithCode(255),
                Escaped("cannot load " + file + ": " + reason))
        << file << ": " << reason;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Catches a load that refuses the file correctly but slowly, well before the child's
    // ten-second alarm.
    EXPECT_LT(seconds, 2.0) << file << ": " << reason;
}


// Pass coded_sheets only when the sheets came from Write_Sheet; other artwork has no position in
// its colours.
void Expect_Table_Sprites(int depth, bool coded_sheets)
{
    for (const Rect_Row &r : RECTS) {
        BITMAP *sprite = *r.sprite;
        ASSERT_NE(sprite, nullptr) << r.name;
        EXPECT_EQ(sprite->w, r.w) << r.name;
        EXPECT_EQ(sprite->h, r.h) << r.name;
        EXPECT_EQ(bitmap_color_depth(sprite), depth) << r.name;
        EXPECT_TRUE(is_sub_bitmap(sprite)) << r.name;
        // True when both share the same pixel memory, so a copy of the right size would fail.
        EXPECT_TRUE(is_same_bitmap(sprite, *r.sheet)) << r.name << " is not cut from its sheet";
        // At 16 bits the low colour bits are lost, and corners could no longer be told apart
        // exactly.
        if (coded_sheets && depth == 32) {
            EXPECT_EQ(getpixel(sprite, 0, 0), Coded_Colour(32, r.x, r.y)) << r.name << " corner";
        }
    }
}
