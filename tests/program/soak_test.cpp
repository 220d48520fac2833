// A long flight with a restless pilot: 100,000 passes of the frame with keys
// held at random, the flight model checked after every one, then the player
// parked at the far edges of a float for one pass of every view. In the
// sanitizer build any overflow, bad cast or stray access ends the run.
#include <gtest/gtest.h>

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "headless.h"
#include "program/frame_loop.h"
#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/records.h"

namespace {

// The keys the game reads in a pass, Escape left out: it would end the flight.
constexpr int CONTROL_KEYS[] = {KEY_UP, KEY_DOWN, KEY_SPACE, KEY_LEFT, KEY_RIGHT, KEY_C,
                                KEY_S,  KEY_A,    KEY_1,     KEY_2,    KEY_3};
constexpr int CONTROL_KEY_COUNT = sizeof CONTROL_KEYS / sizeof CONTROL_KEYS[0];

// A stretch of the flight: how many passes, and for each control key (in the
// order above) the chance that it is down in a pass.
struct Stretch {
    const char *what;
    int passes;
    double odds[CONTROL_KEY_COUNT];
};

// Long enough at full throttle to reach top speed ahead and astern (40,000
// net presses each way), with turning, view changes and the scanner
// throughout. Every key is held in some stretch.
constexpr Stretch FLIGHT_PLAN[] = {
    //                         up    down  space left right C      S     A     1      2      3
    {"every key at once", 10000, {.5, .5, .5, .5, .5, .5, .5, .5, .5, .5, .5}},
    {"full ahead", 44999, {.97, .02, 0, .3, .3, .001, .01, .01, .004, .002, .002}},
    {"all stop", 1, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"full astern", 45000, {.02, .97, 0, .3, .3, .001, .01, .01, .004, .002, .002}},
};

constexpr long long Planned_Passes()
{
    long long total = 0;
    for (const Stretch &s : FLIGHT_PLAN)
        total += s.passes;
    return total;
}
static_assert(Planned_Passes() == 100000, "the soak flies 100,000 passes");

bool Is_Heading(float angle)
{
    for (int heading = 0; heading < 256; heading += 8)
        if (angle == heading)
            return true;
    return false;
}

// The flight model's invariants after a pass; empty when all hold.
std::string Broken_Invariant()
{
    const float velocity = Space_Vessel[PLAYER].velocity;
    char what[160] = "";
    if (!(velocity >= -5000 && velocity <= 5000))
        std::snprintf(what, sizeof what, "velocity %g beyond 5000", velocity);
    else if (!(comp_angle >= 0 && comp_angle <= 256))
        std::snprintf(what, sizeof what, "comp_angle %g outside 0..256", comp_angle);
    else if (!Is_Heading(actual_angle))
        std::snprintf(what, sizeof what, "actual_angle %g is not one of the 32 headings", actual_angle);
    else if (!(Space_Zoom == 1 || Space_Zoom == 2 || Space_Zoom == 3))
        std::snprintf(what, sizeof what, "Space_Zoom %g is not a view", Space_Zoom);
    return what;
}

using Soak = Painted_Game;

TEST_F(Soak, HundredThousandPassesOfRandomKeysKeepTheFlightModelInBounds)
{
    std::mt19937 random(20240601);
    const auto start = std::chrono::steady_clock::now();

    // What the flight reached, so a change to the plan that stops covering
    // top speed, a view or a heading does not go unnoticed.
    float fastest = 0, slowest = 0;
    long long passes_in_view[4] = {}, scanner_passes = 0;
    bool heading_seen[32] = {};
    long long pass = 0;

    for (const Stretch &stretch : FLIGHT_PLAN) {
        for (int i = 0; i < stretch.passes; i++, pass++) {
            for (int k = 0; k < CONTROL_KEY_COUNT; k++)
                key[CONTROL_KEYS[k]] = random() < stretch.odds[k] * 4294967296.0;
            key[KEY_ESC] = 0;

            Run_Frame_Pass();

            const std::string broken = Broken_Invariant();
            if (!broken.empty())
                FAIL() << "pass " << pass << " (" << stretch.what << "): " << broken;

            const float velocity = Space_Vessel[PLAYER].velocity;
            fastest = std::max(fastest, velocity);
            slowest = std::min(slowest, velocity);
            passes_in_view[int(Space_Zoom)]++;
            scanner_passes += Space_Zoom == 1 && SCANNER_STATE == 1;
            heading_seen[int(actual_angle) / 8] = true;
        }
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld passes in %.1f s (%.3f ms a pass)\n", pass, seconds, seconds * 1000 / pass);
    std::printf("views: flight %lld (scanner on %lld), near map %lld, far map %lld\n", passes_in_view[1],
                scanner_passes, passes_in_view[2], passes_in_view[3]);

    EXPECT_EQ(fastest, 5000);
    EXPECT_EQ(slowest, -5000);
    EXPECT_GT(passes_in_view[1], 1000);
    EXPECT_GT(passes_in_view[2], 1000);
    EXPECT_GT(passes_in_view[3], 1000);
    EXPECT_GT(scanner_passes, 1000);
    for (int h = 0; h < 32; h++)
        EXPECT_TRUE(heading_seen[h]) << "heading " << h * 8 << " never flown";
}

// The player where a float still holds a number but an int does not:
// every sign and both magnitudes on each axis, at top speed, one pass of each
// view with the scanner on.
TEST_F(Soak, FarOutPlayerDrawsEveryViewSafely)
{
    const float far[] = {3e9f, -3e9f, 1e30f, -1e30f};
    const int view_keys[] = {KEY_1, KEY_2, KEY_3};
    for (float x : far) {
        for (float y : far) {
            for (int view = 0; view < 3; view++) {
                SCOPED_TRACE(testing::Message() << "x " << x << ", y " << y << ", view " << view + 1);
                Vessel_Record &player = Space_Vessel[PLAYER];
                player.x = player.nav_x = x;
                player.y = player.nav_y = y;
                player.velocity = 5000;
                for (int i = 0; i < KEY_MAX; i++)
                    key[i] = 0;
                key[KEY_S] = 1;
                key[view_keys[view]] = 1;

                Run_Frame_Pass();

                EXPECT_EQ(Broken_Invariant(), "");
                EXPECT_EQ(Space_Zoom, view + 1);
                EXPECT_EQ(SCANNER_STATE, 1);
                // One flight step of 5000, give or take a float's rounding.
                EXPECT_LE(std::fabs(double(player.x) - x), 5000 + 256);
                EXPECT_LE(std::fabs(double(player.y) - y), 5000 + 256);
                EXPECT_EQ(player.nav_x, player.x);
                EXPECT_EQ(player.nav_y, player.y);
            }
        }
    }
}

}  // namespace
