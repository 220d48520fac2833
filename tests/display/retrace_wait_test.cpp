// The wait for the retrace, on a clock the test runs: the next retrace's time
// read from the library's timer however late it counts, a frame at once when
// the game wakes late, and never more than one frame for one retrace.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "display/retrace_wait.h"

namespace {

// 70 retraces a second, in nanoseconds (the library's rate in a window).
constexpr int64_t PERIOD = 1000000000 / 70;
constexpr int64_t MS = 1000000;
constexpr int64_t ORIGIN = 5000 * MS;   // where the clock stood at retrace 0

TEST(Retrace_Wait, EachStepShowsAfterTheNewestRetraceOrSleepsTillTheNextIsDue)
{
    struct Case {
        const char *what;
        int64_t now;
        int64_t retrace;   // the step's answer; 10 means "not yet"
        int64_t look_at;   // when not yet
    };
    // The last frame was shown after retrace 10.
    const Case cases[] = {
        {"just after it: sleeps till retrace 11", ORIGIN + 10 * PERIOD + MS / 10, 10, ORIGIN + 11 * PERIOD},
        {"a nanosecond before 11 is due: sleeps on", ORIGIN + 11 * PERIOD - 1, 10, ORIGIN + 11 * PERIOD},
        {"as 11 is due: it has come", ORIGIN + 11 * PERIOD, 11, 0},
        {"woken past 11 by half a period: shows at once", ORIGIN + 11 * PERIOD + PERIOD / 2, 11, 0},
        {"woken 2.5 periods late: one frame, after 13", ORIGIN + 13 * PERIOD + PERIOD / 2, 13, 0},
    };
    for (const Case &c : cases) {
        const Retrace_Wait_Step step = Next_Retrace_Wait_Step(ORIGIN, 10, c.now);
        EXPECT_EQ(step.retrace, c.retrace) << c.what;
        if (c.retrace == 10) {
            EXPECT_EQ(step.look_at_ns, c.look_at) << c.what;
        }
    }
}

TEST(Retrace_Wait, BeforeTheTimerCountsLooksAgainWithinAPeriod)
{
    const int64_t now = ORIGIN + 7 * MS;
    const Retrace_Wait_Step step = Next_Retrace_Wait_Step(NO_ORIGIN_YET, 0, now);
    EXPECT_EQ(step.retrace, 0);
    EXPECT_GT(step.look_at_ns, now);
    EXPECT_LE(step.look_at_ns, now + PERIOD);
}

TEST(Retrace_Wait, TheTimersLateCountsDoNotMoveTheRetracesLater)
{
    int64_t origin = NO_ORIGIN_YET;
    origin = Retrace_Origin(origin, 1, ORIGIN + 1 * PERIOD + 3 * MS / 10);
    EXPECT_EQ(origin, ORIGIN + 3 * MS / 10);
    origin = Retrace_Origin(origin, 2, ORIGIN + 2 * PERIOD + MS / 20);
    EXPECT_EQ(origin, ORIGIN + MS / 20) << "a timer less late gives the truer origin";
    // A count 9 ms late, then two at once as the timer thread catches up.
    for (const auto &late : {std::pair<int64_t, int64_t>{3, 9 * MS}, {4, PERIOD + 2 * MS}, {5, 2 * MS}})
        origin = Retrace_Origin(origin, late.first, ORIGIN + late.first * PERIOD + late.second);
    EXPECT_EQ(origin, ORIGIN + MS / 20);
    EXPECT_EQ(Next_Retrace_Wait_Step(origin, 5, ORIGIN + 5 * PERIOD + 10 * MS).look_at_ns,
              ORIGIN + 6 * PERIOD + MS / 20);
}

// The game's loop on a simulated clock: drawing takes a millisecond, and each
// sleep ends late by up to most of a period, as on a busy machine; once it
// sleeps through 3 retraces at a stretch.
TEST(Retrace_Wait, AWakeUpLessThanAPeriodLateLosesNoRetrace)
{
    std::mt19937 random(18);
    std::uniform_int_distribution<int64_t> lateness(0, PERIOD - 2 * MS);
    const int64_t stalled_frame = 500;
    int64_t now = ORIGIN + PERIOD / 3, shown_after = 0, frames = 0;
    while (frames < 1000) {
        const Retrace_Wait_Step step = Next_Retrace_Wait_Step(ORIGIN, shown_after, now);
        if (step.retrace > shown_after) {
            ASSERT_EQ(step.retrace, shown_after + (frames == stalled_frame ? 3 : 1))
                << "frame " << frames << " at " << now - ORIGIN << " ns";
            shown_after = step.retrace;
            frames++;
            now += MS + (frames == stalled_frame ? 3 * PERIOD : 0);
        } else {
            ASSERT_GT(step.look_at_ns, now);
            now = step.look_at_ns + lateness(random);
        }
    }
    EXPECT_EQ(shown_after, 1002) << "1000 frames, one for each retrace but the 2 slept through";
}

}  // namespace
