// Vasteron: the program's life from entry to exit. Open the window, load the
// artwork, seed the star system, fly until Escape, release everything.
#include <allegro.h>

#include "artwork/asset_loading.h"
#include "program/frame_loop.h"
#include "program/start_up.h"
#include "world/seed.h"

int main()
{
    init();

    char why[ASSET_ERROR_SIZE];
    if (!Load_Assets(why))
        Exit_With_Message(why);
    Init_Game_Data();

    Run_Frame_Loop();

    Release_Assets();
    deinit();
    return 0;
}
END_OF_MAIN()
