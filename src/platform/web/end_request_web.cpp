// Requests to end the game in a web page: there are none. Closing the page,
// or leaving it, ends the game with the page, and nothing is left behind;
// Escape ends it as on every system.
//
// The game's own end: main returns, or exits, in the page's hands. The page
// runs main itself, learns how it ended, and then ends the runtime here, as
// a program's end does on every system: the exit routines run, and the
// library lets go of the keyboard and stops its timer.
#include "platform/end_request.h"

#include <emscripten.h>

#include <cstdlib>

void Hold_End_Requests()
{
}

void Take_End_Requests()
{
}

void Give_Back_End_Requests()
{
}

bool End_Was_Requested()
{
    return false;
}

void End_As_Requested()
{
    std::exit(0);
}

// Called by the page once main has ended with `status`. A page's runtime
// lives on while timeouts are set, and only a forced exit runs the exit
// routines then.
extern "C" EMSCRIPTEN_KEEPALIVE void End_Runtime(int status)
{
    emscripten_force_exit(status);
}
