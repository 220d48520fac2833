// The artwork painter: paints the game's font and picture files into the
// first directory named on its command line, and the desktop's icons into the
// second. No window, no clock: the same source gives the same bytes on every run.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "body_sheets.h"
#include "desktop_icon.h"
#include "font.h"
#include "gui_sheet.h"
#include "marks.h"
#include "radar_sheet.h"
#include "ship_sheet.h"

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
