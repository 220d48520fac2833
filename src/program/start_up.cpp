// Start-up: the library, the window at the desktop's depth, the sheets set
// loading, then the timer with the retrace tick, the keyboard and the mouse.
#include "program/start_up.h"

#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "artwork/asset_loading.h"
#include "artwork/decoding.h"
#include "display/retrace_wait.h"
#include "display/window_size.h"
#include "platform/end_request.h"
#include "platform/system.h"
#include "platform/window.h"
#include "program/controls.h"
#include "program/window_title.h"

namespace {

// The fewest bits a pixel the desktop may have: 15-bit colour and up.
constexpr int LOWEST_DEPTH = 15;

// Starts the library with the requests to end held and the input thread's
// timer slack lent around it; why, platform/window.h says with the whole
// start's order.
int Start_Library(int64_t input_thread_slack_ns)
{
    Hold_End_Requests();
    const int64_t precise = Lend_Timer_Slack(input_thread_slack_ns);
    const int result = allegro_init();
    Take_Back_Timer_Slack(precise);
    Take_End_Requests();
    return result;
}

}  // namespace

void Exit_With_Message(const char *why)
{
    // No sheet may still be loading while the library shuts down.
    Release_Assets();
    // Nothing reads a request to end from here on: a log-out while the
    // message box waits must still end the game.
    Give_Back_End_Requests();
    std::fprintf(stderr, "%s\n", why);
    allegro_message("%s\n", why);
    std::exit(-1);
}

// The start's calls, in the order platform/window.h writes out.
void Open_Window(int64_t input_thread_slack_ns)
{
    End_When_The_Display_Is_Lost();
    Set_Window_Icon();
    Set_Window_Class();
    if (Start_Library(input_thread_slack_ns) != 0)
        Exit_With_Message(Library_Start_Failure());
    Name_Window(WINDOW_TITLE);

    int depth = desktop_color_depth();
    if (depth == 0)
        depth = 32;
    // A palette desktop cannot show the artwork: the library's conversion
    // for one leaves a few dozen colours, and at 8 bits its translucency
    // would need a colour map of its own.
    if (depth < LOWEST_DEPTH) {
        char why[128];
        std::snprintf(why, sizeof why,
                      "Vasteron cannot start: the desktop has %d-bit colour; it needs 15 bits or more", depth);
        Exit_With_Message(why);
    }
    set_color_depth(depth);

    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, WINDOW_WIDTH, WINDOW_HEIGHT, 0, 0) != 0) {
        char why[256];
        if (Desktop_Too_Small(WINDOW_WIDTH, WINDOW_HEIGHT, why, sizeof why))
            Exit_With_Message(why);
        std::snprintf(why, sizeof why, "Vasteron cannot open its %d x %d window", WINDOW_WIDTH, WINDOW_HEIGHT);
        Exit_With_Message(allegro_error[0] ? allegro_error : why);
    }
    set_window_title(WINDOW_TITLE);
    Watch_Close_Button();
}

void Install_Devices()
{
    install_timer();
    Start_Retrace_Tick();
    // Without a keyboard Escape could never end the game.
    if (install_keyboard() != 0)
        Exit_With_Message("Vasteron cannot start: the keyboard could not be installed");
    install_mouse();
    set_mouse_sprite(NULL);
    show_os_cursor(1);
    position_mouse(10, 10);
}

void init()
{
    Open_Window(INPUT_TAKEN_EACH_FRAME_SLACK_NS);
    // The sheets load while the devices go in; the game takes them after.
    Start_Loading_Sheets();
    Install_Devices();
}

void deinit()
{
    clear_keybuf();
}

