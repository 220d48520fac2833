// The least a start of the game can do: the game's own window and devices,
// with no artwork loading meanwhile, then one black frame shown the way the
// game shows a frame, after the retrace, from a back buffer of the game's
// size. scripts/startup_time.sh times the game's start against this one;
// Escape ends it.
#include <allegro.h>

#include "platform/end_request.h"
#include "program/start_up.h"

int main()
{
    Open_Window(INPUT_LEFT_TO_THE_THREAD_SLACK_NS);
    Install_Devices();
    BITMAP *black = create_bitmap(815, 615);
    if (!black)
        Exit_With_Message("cannot make the back buffer: out of memory");
    clear_to_color(black, makecol(0, 0, 0));
    vsync();
    blit(black, screen, 0, 0, 0, 0, 800, 600);

    while (!key[KEY_ESC] && !End_Was_Requested())
        vsync();

    destroy_bitmap(black);
    deinit();
    return 0;
}
END_OF_MAIN()
