// The plain loop: the game's own window, devices, sheets and world, each
// frame drawn through the plain library calls and shown with vsync() and one
// blit of the whole 800 x 600, until Escape. scripts/frame_cpu.sh times the
// game's frames against these.
#include <allegro.h>

#include "artwork/asset_loading.h"
#include "plain_frame.h"
#include "program/start_up.h"
#include "world/seed.h"

int main()
{
    init();
    char why[ASSET_ERROR_SIZE];
    if (!Load_Assets(why))
        Exit_With_Message(why);
    Init_Game_Data();

    while (!key[KEY_ESC]) {
        Plain_Frame_Pass();
        Plain_Show_Frame();
    }

    Release_Assets();
    deinit();
    return 0;
}
END_OF_MAIN()
