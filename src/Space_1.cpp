// Vasteron: the program's life from entry to exit. Open the window, load the
// artwork, seed the star system, fly until Escape or the close button, release
// everything; asked by the system to end, end its way once all is released.
#include <allegro.h>

#include "artwork/asset_loading.h"
#include "platform/end_request.h"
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
    if (End_Was_Requested()) {
        // What returning would do through the exit routines, then the signal.
        allegro_exit();
        End_As_Requested();
    }
    return 0;
}
END_OF_MAIN()
