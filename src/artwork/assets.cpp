// Loading the artwork: the font, the two surfaces, the ten sheets and the
// sprites cut from them. Files are read by bare name from the working directory,
// each once: its bytes are checked, and the library's loaders read those same
// bytes from memory.
#include "assets.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "asset_checks.h"
#include "byte_reader.h"
#include "unturned_sprite.h"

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

BITMAP **const SHEET_BITMAPS[SHEET_COUNT] = {
    &GUI_Overlay, &SpaceShips, &Stars, &WallPaper, &Planets_Gasoids,
    &Planets_Rocky, &Info_Bracket, &GAME_LOGO_1, &GAME_LOGO_2, &RadarStuff,
};

BITMAP **const SPRITE_BITMAPS[SPRITE_COUNT] = {
    &GUI_OVERLAY_BMP, &GUI_MAIN_BMP, &Zoom_Status_Pic_1, &Zoom_Status_Pic_2,
    &Radar_HorizLine, &Radar_VertLine, &Radar_YellowSun, &Radar_RedGiant,
    &Radar_BlackHole, &Radar_Gasoid_1, &Radar_Gasoid_2, &Radar_Rocky_1,
    &Radar_Rocky_2, &Radar_Blue_Star, &Radar_Galaxy, &Radar_Ship,
    &Radar_Friendy_Ship, &Zoom_Ship_Icon, &Sprite_Yellow_Star, &Sprite_RedGiant_Star,
    &Sprite_Black_Hole, &Sprite_Blue_Star, &Sprite_Planet_Gasoid_1, &Sprite_Planet_Gasoid_2,
    &Sprite_Planet_Rocky_1, &Sprite_Planet_Rocky_2, &Sprite_SpaceShip_PLAYER, &SpaceShip_Shield_GRN,
    &SpaceShip_Shield_YLW, &SpaceShip_Shield_RED,
};

namespace {

// Shutdown order, which is not the loading order.
constexpr BITMAP **SHEETS_AT_SHUTDOWN[] = {
    &SpaceShips, &Stars, &WallPaper, &Planets_Gasoids, &Planets_Rocky,
    &Info_Bracket, &GAME_LOGO_1, &GAME_LOGO_2, &RadarStuff, &GUI_Overlay,
};

// A 4096 x 4096 picture at 32 bits with room to spare: anything larger is not
// one of our files, and is not read into memory to find that out.
constexpr long long FILE_SIZE_LIMIT = 128LL << 20;

// The font the library started with, while ours is in `font`: it goes back
// there when ours is destroyed, so no text call ever meets a freed font.
FONT *Library_Font;

// Gives a load up: releases whatever has been made so far and returns false.
bool Abandon_Load()
{
    Release_Assets();
    return false;
}

// Gives a load up with the reason in `why`.
bool Abandon_Load_Because(char (&why)[ASSET_ERROR_SIZE], const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(why, sizeof why, format, args);
    va_end(args);
    return Abandon_Load();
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

// The whole file, for the checks and then for the library's loaders.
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

// What load_bitmap(name, NULL) gives for the BMP file holding `bytes`.
BITMAP *Load_Bmp(const std::vector<unsigned char> &bytes)
{
    Byte_Reader reader{bytes.data(), bytes.size(), 0};
    PACKFILE *file = Open_Byte_Reader(reader);
    if (!file)
        return nullptr;
    BITMAP *bmp = load_bmp_pf(file, NULL);
    pack_fclose(file);
    return bmp;
}

// What load_font(name, palette, NULL) gives for the PCX file holding
// `bytes`: the library reads a PCX font as a picture, keeping its 8 bits and
// its mask colour, and grabs the glyphs from that.
FONT *Load_Pcx_Font(const std::vector<unsigned char> &bytes, RGB *palette)
{
    Byte_Reader reader{bytes.data(), bytes.size(), 0};
    PACKFILE *file = Open_Byte_Reader(reader);
    if (!file)
        return nullptr;
    const int conversion = get_color_conversion();
    set_color_conversion(COLORCONV_MOST | COLORCONV_KEEP_TRANS);
    BITMAP *glyphs = load_pcx_pf(file, palette);
    set_color_conversion(conversion);
    pack_fclose(file);
    if (!glyphs)
        return nullptr;
    FONT *f = grab_font_from_bitmap(glyphs);
    destroy_bitmap(glyphs);
    return f;
}

// The font file's bytes, checked.
bool Read_Font(std::vector<unsigned char> &bytes, char (&why)[ASSET_ERROR_SIZE])
{
    if (!Read_File(FONT_FILE, bytes, why))
        return Abandon_Load();
    if (const char *reason = Check_Font_Grid(bytes.data(), bytes.size()))
        return Abandon_Load_Because(why, "cannot load %s: %s", FONT_FILE, reason);
    return true;
}

// The font and its palette from the checked bytes; the library's own font
// stays in `font` unless ours is whole.
bool Load_Font(const std::vector<unsigned char> &bytes, char (&why)[ASSET_ERROR_SIZE])
{
    PALETTE palette = {};
    FONT *info_font = Load_Pcx_Font(bytes, palette);
    if (!info_font)
        return Abandon_Load_Because(why, "cannot load %s: the library could not read it", FONT_FILE);
    if (const char *reason = Check_Font(info_font)) {
        destroy_font(info_font);
        return Abandon_Load_Because(why, "cannot load %s: %s", FONT_FILE, reason);
    }
    Library_Font = font;
    font = info_font;
    set_palette(palette);
    return true;
}

// Reading, checking and decoding the sheets is most of the start-up's work,
// and no sheet needs another: helper threads take the sheets in turn, the
// largest first, each from its own bytes, and the game's thread takes its
// share when it comes to them. The library's picture reader only reads the
// colour settings, which nothing changes meanwhile; but it converts a palette
// picture through the library's one current palette, so a palette sheet is
// decoded on the game's thread alone. Without helpers it decodes them all.
constexpr int SHEET_HELPERS = 2;

struct Sheet_Loading {
    std::vector<unsigned char> bytes[SHEET_COUNT];
    char why[SHEET_COUNT][ASSET_ERROR_SIZE] = {};   // empty for a sheet that loaded
    bool on_games_thread[SHEET_COUNT] = {};          // read and checked, left to decode there
    Sheet_Id by_size[SHEET_COUNT];                   // the order they are taken in
    std::atomic<int> next{0};                        // into by_size
    pthread_t helpers[SHEET_HELPERS];
    int helpers_started = 0;
};

// The sheets on their way in, from Start_Loading_Sheets until Load_Assets
// or Release_Assets takes them; null otherwise.
Sheet_Loading *Loading;

void Decode_Sheet(Sheet_Loading &l, Sheet_Id id)
{
    *SHEET_BITMAPS[id] = Load_Bmp(l.bytes[id]);
    if (!*SHEET_BITMAPS[id])
        std::snprintf(l.why[id], sizeof l.why[id], "cannot load %s: the library could not read it", SHEET_FILES[id]);
    // Done with: the bytes go as soon as the sheet is in.
    std::vector<unsigned char>().swap(l.bytes[id]);
}

void Load_Sheet(Sheet_Loading &l, Sheet_Id id, bool games_thread)
{
    const char *file = SHEET_FILES[id];
    std::vector<unsigned char> &bytes = l.bytes[id];
    if (!Read_File(file, bytes, l.why[id]))
        return;
    if (const char *reason = Check_Bmp(bytes.data(), bytes.size())) {
        std::snprintf(l.why[id], sizeof l.why[id], "cannot load %s: %s", file, reason);
        return;
    }
    if (!games_thread && Bmp_Has_Palette(bytes.data(), bytes.size()))
        l.on_games_thread[id] = true;
    else
        Decode_Sheet(l, id);
}

void Load_Sheets_In_Turn(Sheet_Loading &l, bool games_thread)
{
    for (int i = l.next++; i < SHEET_COUNT; i = l.next++)
        Load_Sheet(l, l.by_size[i], games_thread);
}

void *Help_Load_Sheets(void *loading)
{
    // Signals still go to the game's thread, as when it loaded alone.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    Load_Sheets_In_Turn(*static_cast<Sheet_Loading *>(loading), false);
    return nullptr;
}

// Brings the loading to its end: the game's thread takes what is left, waits
// for the helpers and decodes what they left to it. Every sheet is then in,
// or has the reason it is not.
void Finish_Loading_Sheets(Sheet_Loading &l)
{
    Load_Sheets_In_Turn(l, true);
    for (int h = 0; h < l.helpers_started; h++)
        pthread_join(l.helpers[h], nullptr);
    l.helpers_started = 0;
    for (int id = 0; id < SHEET_COUNT; id++)
        if (l.on_games_thread[id]) {
            l.on_games_thread[id] = false;
            Decode_Sheet(l, static_cast<Sheet_Id>(id));
        }
}

// Finished or not, the loading is over: the helpers are waited for, the
// sheets they made stay in their globals for Release_Assets.
void End_Loading()
{
    if (!Loading)
        return;
    Finish_Loading_Sheets(*Loading);
    delete Loading;
    Loading = nullptr;
}

// The first sheet in loading order that failed is named, as if they had been
// loaded one after the other.
bool Take_Sheets(char (&why)[ASSET_ERROR_SIZE])
{
    Start_Loading_Sheets();
    if (!Loading)
        return Abandon_Load_Because(why, "cannot read the data files: out of memory");
    Finish_Loading_Sheets(*Loading);
    for (int id = 0; id < SHEET_COUNT; id++)
        if (Loading->why[id][0]) {
            std::memcpy(why, Loading->why[id], sizeof why);
            return Abandon_Load();
        }
    End_Loading();
    return true;
}

bool Cut_Sprites(char (&why)[ASSET_ERROR_SIZE])
{
    for (const Sprite_Rect &rect : SPRITE_ATLAS) {
        BITMAP *sheet = *SHEET_BITMAPS[rect.sheet];
        const char *file = SHEET_FILES[rect.sheet];
        if (const char *reason = Check_Sprite_Rect(sheet->w, sheet->h, rect.x, rect.y, rect.w, rect.h))
            return Abandon_Load_Because(why, "cannot load %s: %s (%s at %d, %d on a %d x %d sheet)", file,
                                        reason, rect.name, rect.x, rect.y, sheet->w, sheet->h);
        BITMAP *&sprite = *SPRITE_BITMAPS[rect.id];
        sprite = create_sub_bitmap(sheet, rect.x, rect.y, rect.w, rect.h);
        if (!sprite)
            return Abandon_Load_Because(why, "cannot cut %s from %s: out of memory", rect.name, file);
    }
    return true;
}

}  // namespace

void Start_Loading_Sheets()
{
    if (Loading)
        return;
    Loading = new (std::nothrow) Sheet_Loading;
    if (!Loading)
        return;
    off_t size[SHEET_COUNT];
    for (int id = 0; id < SHEET_COUNT; id++) {
        struct stat status;
        size[id] = stat(SHEET_FILES[id], &status) == 0 ? status.st_size : 0;
        Loading->by_size[id] = static_cast<Sheet_Id>(id);
    }
    std::stable_sort(Loading->by_size, Loading->by_size + SHEET_COUNT,
                     [&size](Sheet_Id a, Sheet_Id b) { return size[a] > size[b]; });
    Sheet_Loading &l = *Loading;
    while (l.helpers_started < SHEET_HELPERS &&
           pthread_create(&l.helpers[l.helpers_started], nullptr, Help_Load_Sheets, &l) == 0)
        l.helpers_started++;
}

bool Load_Assets(char (&why)[ASSET_ERROR_SIZE])
{
    // The font's file is the first one named when it is missing or damaged,
    // but its loader changes the colour conversion that the sheets are
    // converted with: the library reads it once the sheets are in.
    std::vector<unsigned char> font_bytes;
    if (!Read_Font(font_bytes, why) || !Take_Sheets(why) || !Load_Font(font_bytes, why))
        return false;

    // Memory bitmaps: in a desktop window the library has no video memory
    // beyond the visible screen, and a 115 x 115 video bitmap would be a
    // corner of the screen itself, showing every blip as it is drawn.
    Buffer = create_bitmap(815, 615);
    RadarWindow = create_bitmap(115, 115);
    if (!Buffer || !RadarWindow)
        return Abandon_Load_Because(why, "cannot make the drawing surfaces: out of memory");

    if (!Cut_Sprites(why))
        return false;
    if (!Make_Unturned_Copies())
        return Abandon_Load_Because(why, "cannot make the pictures' run-length copies: out of memory");

    set_trans_blender(255, 255, 255, 100);
    return true;
}

void Release_Assets()
{
    // Sheets still on their way in are waited for, then released with the rest.
    End_Loading();
    // The copies know their pictures by address, which a later bitmap may reuse.
    Release_Unturned_Copies();
    // Sprites share their sheets' pixels: they go first.
    for (BITMAP **sprite : SPRITE_BITMAPS) {
        destroy_bitmap(*sprite);
        *sprite = nullptr;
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
