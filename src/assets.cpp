// Loading the artwork: the font, the two surfaces, the ten sheets and the
// sprites cut from them. Files are read by bare name from the working directory,
// and each is checked before the library is trusted with it.
#include "assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "asset_checks.h"

BITMAP *Buffer;
BITMAP *RadarWindow;

BITMAP *GUI_Overlay;
BITMAP *SpaceShips;
BITMAP *Stars;
BITMAP *WallPaper;
BITMAP *Planets_Gasoids;
BITMAP *Planets_Rocky;
BITMAP *Info_Bracket;
BITMAP *GAME_LOGO_1;
BITMAP *GAME_LOGO_2;
BITMAP *RadarStuff;

BITMAP *GUI_OVERLAY_BMP;
BITMAP *GUI_MAIN_BMP;
BITMAP *Zoom_Status_Pic_1;
BITMAP *Zoom_Status_Pic_2;
BITMAP *Radar_HorizLine;
BITMAP *Radar_VertLine;
BITMAP *Radar_YellowSun;
BITMAP *Radar_RedGiant;
BITMAP *Radar_BlackHole;
BITMAP *Radar_Gasoid_1;
BITMAP *Radar_Gasoid_2;
BITMAP *Radar_Rocky_1;
BITMAP *Radar_Rocky_2;
BITMAP *Radar_Blue_Star;
BITMAP *Radar_Galaxy;
BITMAP *Radar_Ship;
BITMAP *Radar_Friendy_Ship;
BITMAP *Zoom_Ship_Icon;
BITMAP *Sprite_Yellow_Star;
BITMAP *Sprite_RedGiant_Star;
BITMAP *Sprite_Black_Hole;
BITMAP *Sprite_Blue_Star;
BITMAP *Sprite_Planet_Gasoid_1;
BITMAP *Sprite_Planet_Gasoid_2;
BITMAP *Sprite_Planet_Rocky_1;
BITMAP *Sprite_Planet_Rocky_2;
BITMAP *Sprite_SpaceShip_PLAYER;
BITMAP *SpaceShip_Shield_GRN;
BITMAP *SpaceShip_Shield_YLW;
BITMAP *SpaceShip_Shield_RED;

namespace {

const char FONT_FILE[] = "info_font_1.pcx";

struct Sheet_File {
    const char *name;
    BITMAP **sheet;
};

// Loading order.
constexpr Sheet_File SHEET_FILES[] = {
    {"Space_gui.bmp", &GUI_Overlay},
    {"Space_ship_1.bmp", &SpaceShips},
    {"Star_Types.bmp", &Stars},
    {"Wallpaper.bmp", &WallPaper},
    {"BMP_Planets_Gasoids.bmp", &Planets_Gasoids},
    {"BMP_Planets_Rocky.bmp", &Planets_Rocky},
    {"Info_Bracket.bmp", &Info_Bracket},
    {"VYR_Logo.BMP", &GAME_LOGO_1},
    {"GAME_Logo.BMP", &GAME_LOGO_2},
    {"Gui_radar_stuff.bmp", &RadarStuff},
};

// Shutdown order, which is not the loading order.
constexpr BITMAP **SHEETS_AT_SHUTDOWN[] = {
    &SpaceShips, &Stars, &WallPaper, &Planets_Gasoids, &Planets_Rocky,
    &Info_Bracket, &GAME_LOGO_1, &GAME_LOGO_2, &RadarStuff, &GUI_Overlay,
};

struct Sprite_Rect {
    const char *name;
    BITMAP **sprite;
    BITMAP **sheet;
    int x, y, w, h;
};

constexpr Sprite_Rect SPRITE_RECTS[] = {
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

// A 4096 x 4096 picture at 32 bits with room to spare: anything larger is not
// one of our files, and is not read into memory to find that out.
constexpr long long FILE_SIZE_LIMIT = 128LL << 20;

// The font the library started with, while ours is in `font`: it goes back
// there when ours is destroyed, so no text call ever meets a freed font.
FONT *Library_Font;

// Releases whatever has been made so far, for a load that gives up.
bool Released()
{
    Release_Assets();
    return false;
}

// Fills `why` and releases whatever has been made so far.
bool Fail(char (&why)[ASSET_ERROR_SIZE], const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(why, sizeof why, format, args);
    va_end(args);
    return Released();
}

// A player who starts the game from another folder learns where it looked
// and how to start it where its files are.
void Say_Missing(const char *name, char (&why)[ASSET_ERROR_SIZE])
{
    char folder[ASSET_FOLDER_SIZE];
    if (!getcwd(folder, sizeof folder))
        std::snprintf(folder, sizeof folder, "the folder it started in");
    std::snprintf(why, sizeof why,
                  "cannot load %s: file is missing from %s\n"
                  "The game reads its data from the folder it starts in; the vasteron launcher "
                  "starts it in the folder where its data is installed.",
                  name, folder);
}

// What a data file is when it is not a plain file, for the reason.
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

// The whole file, for the checks; the library then reads it again by name.
// Only a plain file is opened: opening a named pipe waits for a writer, and
// a device may never end. The open itself cannot wait either, should the
// file be swapped for a pipe after the look.
bool Read_File(const char *name, std::vector<unsigned char> &bytes, char (&why)[ASSET_ERROR_SIZE])
{
    struct stat status;
    if (stat(name, &status) != 0) {
        if (errno == ENOENT)
            Say_Missing(name, why);
        else
            std::snprintf(why, sizeof why, "cannot load %s: cannot open it (%s)", name, std::strerror(errno));
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        std::snprintf(why, sizeof why, "cannot load %s: is %s, not a plain file", name, Kind_Of(status.st_mode));
        return false;
    }
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    std::FILE *file = fd < 0 ? nullptr : fdopen(fd, "rb");
    if (!file) {
        std::snprintf(why, sizeof why, "cannot load %s: cannot open it (%s)", name, std::strerror(errno));
        if (fd >= 0)
            close(fd);
        return false;
    }
    bool read = false;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        std::snprintf(why, sizeof why, "cannot load %s: is %s, not a plain file", name, Kind_Of(status.st_mode));
    } else if (status.st_size > FILE_SIZE_LIMIT) {
        std::snprintf(why, sizeof why, "cannot load %s: file is too large for a picture of the game", name);
    } else {
        bytes.resize(std::size_t(status.st_size));
        read = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (!read)
            std::snprintf(why, sizeof why, "cannot load %s: cannot read it (%s)", name,
                          std::ferror(file) ? std::strerror(errno) : "it ended early");
    }
    std::fclose(file);
    return read;
}

const char *File_Of(BITMAP **sheet)
{
    for (const Sheet_File &file : SHEET_FILES)
        if (file.sheet == sheet)
            return file.name;
    return "?";
}

// The font and its palette; the library's own font stays in `font` unless
// ours is whole.
bool Load_Font(std::vector<unsigned char> &bytes, char (&why)[ASSET_ERROR_SIZE])
{
    if (!Read_File(FONT_FILE, bytes, why))
        return Released();
    if (const char *reason = Check_Font_Grid(bytes.data(), bytes.size()))
        return Fail(why, "cannot load %s: %s", FONT_FILE, reason);

    PALETTE palette = {};
    FONT *info_font = load_font(FONT_FILE, palette, NULL);
    if (!info_font)
        return Fail(why, "cannot load %s: the library could not read it", FONT_FILE);
    if (const char *reason = Check_Font(info_font)) {
        destroy_font(info_font);
        return Fail(why, "cannot load %s: %s", FONT_FILE, reason);
    }
    Library_Font = font;
    font = info_font;
    set_palette(palette);
    return true;
}

bool Load_Sheets(std::vector<unsigned char> &bytes, char (&why)[ASSET_ERROR_SIZE])
{
    for (const Sheet_File &file : SHEET_FILES) {
        if (!Read_File(file.name, bytes, why))
            return Released();
        if (const char *reason = Check_Bmp(bytes.data(), bytes.size()))
            return Fail(why, "cannot load %s: %s", file.name, reason);
        *file.sheet = load_bitmap(file.name, NULL);
        if (!*file.sheet)
            return Fail(why, "cannot load %s: the library could not read it", file.name);
    }
    return true;
}

bool Cut_Sprites(char (&why)[ASSET_ERROR_SIZE])
{
    for (const Sprite_Rect &rect : SPRITE_RECTS) {
        BITMAP *sheet = *rect.sheet;
        if (const char *reason = Check_Sprite_Rect(sheet->w, sheet->h, rect.x, rect.y, rect.w, rect.h))
            return Fail(why, "cannot load %s: %s (%s at %d, %d on a %d x %d sheet)", File_Of(rect.sheet),
                        reason, rect.name, rect.x, rect.y, sheet->w, sheet->h);
        *rect.sprite = create_sub_bitmap(sheet, rect.x, rect.y, rect.w, rect.h);
        if (!*rect.sprite)
            return Fail(why, "cannot cut %s from %s: out of memory", rect.name, File_Of(rect.sheet));
    }
    return true;
}

}  // namespace

bool Load_Assets(char (&why)[ASSET_ERROR_SIZE])
{
    std::vector<unsigned char> bytes;
    if (!Load_Font(bytes, why))
        return false;

    // Memory bitmaps: in a desktop window the library has no video memory
    // beyond the visible screen, and a 115 x 115 video bitmap would be a
    // corner of the screen itself, showing every blip as it is drawn.
    Buffer = create_bitmap(815, 615);
    RadarWindow = create_bitmap(115, 115);
    if (!Buffer || !RadarWindow)
        return Fail(why, "cannot make the drawing surfaces: out of memory");

    if (!Load_Sheets(bytes, why) || !Cut_Sprites(why))
        return false;

    set_trans_blender(255, 255, 255, 100);
    return true;
}

void Release_Assets()
{
    // Sprites share their sheets' pixels: they go first.
    for (const Sprite_Rect &rect : SPRITE_RECTS) {
        destroy_bitmap(*rect.sprite);
        *rect.sprite = nullptr;
    }
    if (Library_Font) {
        destroy_font(font);
        font = Library_Font;
        Library_Font = nullptr;
    }
    for (BITMAP **sheet : SHEETS_AT_SHUTDOWN) {
        destroy_bitmap(*sheet);
        *sheet = nullptr;
    }
    destroy_bitmap(Buffer);
    Buffer = nullptr;
    destroy_bitmap(RadarWindow);
    RadarWindow = nullptr;
}
