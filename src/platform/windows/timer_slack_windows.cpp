// Timer slack on Windows: there is none to lend. A thread's sleeps end on the
// system's timer period, which the library's timer sets to a millisecond
// while it runs, for every thread of the game alike.
#include "platform/timer_slack.h"

int64_t Lend_Timer_Slack(int64_t)
{
    return 0;
}

void Take_Back_Timer_Slack(int64_t)
{
}
