// Requests from the system to end the game (on POSIX systems the signals
// SIGTERM, SIGINT and SIGHUP: a log-out, Ctrl+C, a closed terminal). They are
// noted, never acted on where they land: the frame loop ends at the top of
// its next pass, the game releases what it made, and then ends as asked.
// Where holding and taking them stand in the start: platform/window.h.
#pragma once

// From now on requests wait, neither acted on nor lost, on this thread and
// on every thread it starts.
void Hold_End_Requests();

// From now on a request is only noted, and requests held meanwhile are noted
// now.
void Take_End_Requests();

// Requests act at once again, as the system's defaults: for a start-up that
// fails, whose message box waits for the player.
void Give_Back_End_Requests();

// Whether the system has asked the game to end.
bool End_Was_Requested();

// Ends the process the way the system asked, so that whoever started the game
// sees why it ended (on POSIX: by the same signal). Call with everything
// released.
[[noreturn]] void End_As_Requested();
