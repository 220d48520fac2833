// The plain loop: the game's own window, devices, sheets and world, each
// frame drawn through the plain library calls and shown with vsync() and one
// blit of the whole 800 x 600, until Escape or the system asks it to end.
// scripts/frame_cpu.sh times the game's frames against these.
#include <allegro.h>

#include "artwork/asset_loading.h"
#include "artwork/decoding.h"
#include "platform/end_request.h"
#include "plain_frame.h"
#include "program/start_up.h"
#include "world/seed.h"

int main()
{
    // The game's start-up, but the input is left to the library's thread.
    Open_Window(INPUT_LEFT_TO_THE_THREAD_SLACK_NS);
    Start_Loading_Sheets();
    Install_Devices();
    char why[ASSET_ERROR_SIZE];
    if (!Load_Assets(why))
        Exit_With_Message(why);
    Init_Game_Data();

    while (!key[KEY_ESC] && !End_Was_Requested()) {
        Plain_Frame_Pass();
        Plain_Show_Frame();
    }

    Release_Assets();
    deinit();
    return 0;
}
END_OF_MAIN()
