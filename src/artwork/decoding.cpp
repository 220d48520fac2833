// Decoding the sheets and the font from their checked bytes: the library's
// readers read those same bytes from memory, so each file is opened once.
#include "artwork/decoding.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "artwork/asset_checks.h"
#include "artwork/assets.h"
#include "artwork/byte_reader.h"
#include "platform/system.h"

namespace {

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
    Helper_Thread *helpers[SHEET_HELPERS];
    int helpers_started = 0;
};

// The sheets on their way in, from Start_Loading_Sheets until Take_Sheets
// or End_Loading_Sheets is done with them; null otherwise.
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
    if (!Read_Artwork_File(file, bytes, l.why[id]))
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

void Help_Load_Sheets(void *loading)
{
    Load_Sheets_In_Turn(*static_cast<Sheet_Loading *>(loading), false);
}

// Brings the loading to its end: the game's thread takes what is left, waits
// for the helpers and decodes what they left to it. Every sheet is then in,
// or has the reason it is not.
void Finish_Loading_Sheets(Sheet_Loading &l)
{
    Load_Sheets_In_Turn(l, true);
    for (int h = 0; h < l.helpers_started; h++)
        Wait_For_Helper_Thread(l.helpers[h]);
    l.helpers_started = 0;
    for (int id = 0; id < SHEET_COUNT; id++)
        if (l.on_games_thread[id]) {
            l.on_games_thread[id] = false;
            Decode_Sheet(l, static_cast<Sheet_Id>(id));
        }
}

}  // namespace

void Start_Loading_Sheets()
{
    if (Loading)
        return;
    Loading = new (std::nothrow) Sheet_Loading;
    if (!Loading)
        return;
    int64_t size[SHEET_COUNT];
    for (int id = 0; id < SHEET_COUNT; id++) {
        size[id] = Data_File_Size(SHEET_FILES[id]);
        Loading->by_size[id] = static_cast<Sheet_Id>(id);
    }
    std::stable_sort(Loading->by_size, Loading->by_size + SHEET_COUNT,
                     [&size](Sheet_Id a, Sheet_Id b) { return size[a] > size[b]; });
    Sheet_Loading &l = *Loading;
    while (l.helpers_started < SHEET_HELPERS &&
           (l.helpers[l.helpers_started] = Start_Helper_Thread(Help_Load_Sheets, &l)) != nullptr)
        l.helpers_started++;
}

bool Take_Sheets(char (&why)[ASSET_ERROR_SIZE])
{
    Start_Loading_Sheets();
    if (!Loading) {
        std::snprintf(why, sizeof why, "cannot read the data files: out of memory");
        return false;
    }
    Finish_Loading_Sheets(*Loading);
    for (int id = 0; id < SHEET_COUNT; id++)
        if (Loading->why[id][0]) {
            std::memcpy(why, Loading->why[id], sizeof why);
            return false;
        }
    End_Loading_Sheets();
    return true;
}

void End_Loading_Sheets()
{
    if (!Loading)
        return;
    Finish_Loading_Sheets(*Loading);
    delete Loading;
    Loading = nullptr;
}

// The library reads a PCX font as a picture, keeping its 8 bits and its mask
// colour, and grabs the glyphs from that.
FONT *Decode_Font(const std::vector<unsigned char> &bytes, RGB *palette)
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
