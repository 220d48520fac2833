// The least a frame of the game's page can cost, which scripts/web_cpu.sh
// measures the game's page against: the game's own start, devices and wait
// for the retrace, and each frame one box of 16 pixels sent to the canvas,
// its shade changed so that the box is new; nothing else is drawn. Escape
// ends it.
#include <allegro.h>

#include "display/retrace_wait.h"
#include "platform/window.h"
#include "program/start_up.h"

int main()
{
    Open_Window(INPUT_TAKEN_EACH_FRAME_SLACK_NS);
    Install_Devices();
    BITMAP *box = create_bitmap(4, 4);
    if (!box)
        Exit_With_Message("cannot make the box: out of memory");
    int shade = 0;
    while (!key[KEY_ESC]) {
        clear_to_color(box, makecol(shade, shade, shade));
        shade = (shade + 1) % 256;
        Wait_For_Retrace();
        blit(box, screen, 0, 0, 0, 0, box->w, box->h);
        Send_To_Display();
    }
    destroy_bitmap(box);
    deinit();
    return 0;
}
END_OF_MAIN()
