// How late this thread's sleeps may end, lent to the threads it starts: the
// library's input thread takes the slack of the thread that starts it.
#pragma once

#include <cstdint>

// Lets this thread's sleeps, and those of every thread it starts from now on,
// end up to `slack_ns` late. Returns the slack the thread had, for
// Take_Back_Timer_Slack; 0 when the system has none to lend.
int64_t Lend_Timer_Slack(int64_t slack_ns);

// Gives this thread back the slack Lend_Timer_Slack returned; threads started
// meanwhile keep the lent one. Does nothing for 0.
void Take_Back_Timer_Slack(int64_t own_slack_ns);
