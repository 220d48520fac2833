// The artwork painter: paints the game's font and picture files into the
// first directory named on its command line, and the desktop's icons into the
// second. No window, no clock: the same source gives the same bytes on every run.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "paint.h"

const char *Path_In(const char *dir, const char *name)
{
    static std::string path;
    path = std::string(dir) + "/" + name;
    return path.c_str();
}

BITMAP *Mask_Sheet(int w, int h)
{
    BITMAP *sheet = create_bitmap_ex(24, w, h);
    if (sheet)
        clear_to_color(sheet, bitmap_mask_color(sheet));
    return sheet;
}

int Save_Sheet(BITMAP *sheet, const char *dir, const char *name)
{
    if (!sheet) {
        std::fprintf(stderr, "vasteron_paint: out of memory for %s\n", name);
        return 1;
    }
    int failed = save_bmp(Path_In(dir, name), sheet, nullptr);
    if (failed)
        std::fprintf(stderr, "vasteron_paint: cannot write %s\n", Path_In(dir, name));
    destroy_bitmap(sheet);
    return failed ? 1 : 0;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vasteron_paint DATA_DIRECTORY ICON_DIRECTORY\n");
        return 2;
    }
    const char *dir = argv[1];
    const char *icon_dir = argv[2];
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) {
        std::fprintf(stderr, "vasteron_paint: cannot start the library\n");
        return 1;
    }
    set_color_depth(24);
    set_color_conversion(COLORCONV_NONE);

    FONT *f = nullptr;
    int failed = Save_Font(dir, &f);
    if (failed)
        return 1;
    failed |= Save_Gui_Sheet(dir, f);
    failed |= Save_Ship_Sheet(dir);
    failed |= Save_Star_Sheet(dir);
    failed |= Save_Wallpaper(dir);
    failed |= Save_Gas_Giant_Sheet(dir);
    failed |= Save_Rocky_Sheet(dir);
    failed |= Save_Info_Bracket(dir);
    failed |= Save_Logos(dir);
    failed |= Save_Radar_Sheet(dir);
    failed |= Save_Desktop_Icons(icon_dir);
    destroy_font(f);
    return failed ? 1 : 0;
}
END_OF_MAIN()
