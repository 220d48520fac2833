// Timer slack on Linux: prctl's per-thread slack, which a new thread takes
// from the thread that creates it.
#include "platform/timer_slack.h"

#include <sys/prctl.h>

int64_t Lend_Timer_Slack(int64_t slack_ns)
{
    const int own = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack_ns), 0, 0, 0);
    return own > 0 ? own : 0;
}

void Take_Back_Timer_Slack(int64_t own_slack_ns)
{
    if (own_slack_ns > 0)
        prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(own_slack_ns), 0, 0, 0);
}
