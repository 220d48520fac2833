// Loading the artwork: the font, the two surfaces, the ten sheets and the
// sprites cut from them, and releasing it all. Files are read by bare name
// from the working directory, each once: its bytes are checked, and the
// library's loaders read those same bytes from memory.
#include "artwork/asset_loading.h"

#include <allegro.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "artwork/asset_checks.h"
#include "artwork/assets.h"
#include "artwork/decoding.h"
#include "artwork/run_length_copies.h"

namespace {

// Shutdown order, which is not the loading order.
constexpr BITMAP **SHEETS_AT_SHUTDOWN[] = {
    &SpaceShips, &Stars, &WallPaper, &Planets_Gasoids, &Planets_Rocky,
    &Info_Bracket, &GAME_LOGO_1, &GAME_LOGO_2, &RadarStuff, &GUI_Overlay,
};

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

// The font file's bytes, checked.
bool Read_Font(std::vector<unsigned char> &bytes, char (&why)[ASSET_ERROR_SIZE])
{
    if (!Read_Artwork_File(FONT_FILE, bytes, why))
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
    FONT *info_font = Decode_Font(bytes, palette);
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

bool Load_Assets(char (&why)[ASSET_ERROR_SIZE])
{
    // The font's file is the first one named when it is missing or damaged,
    // but its loader changes the colour conversion that the sheets are
    // converted with: the library reads it once the sheets are in.
    std::vector<unsigned char> font_bytes;
    if (!Read_Font(font_bytes, why))
        return false;
    if (!Take_Sheets(why))
        return Abandon_Load();
    if (!Load_Font(font_bytes, why))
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
    End_Loading_Sheets();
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
