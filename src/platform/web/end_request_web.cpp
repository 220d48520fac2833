// Requests to end the game in a web page: there are none. Closing the page,
// or leaving it, ends the game with the page, and nothing is left behind;
// Escape ends it as on every system.
#include "platform/end_request.h"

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
