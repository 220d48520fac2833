// The star field: seeding on first use, tints and brightness by speed, and
// where each star lands for the player's position and heading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "artwork/assets.h"
#include "flight_view/star_field.h"
#include "headless.h"
#include "world/flight_model.h"
#include "world/records.h"

namespace {

// These match the size of Buffer and also serve as the row stride of the expected picture, so the
// two must change together with the bitmap.
constexpr int BUFFER_W = 815;
constexpr int BUFFER_H = 615;

// The tests either let the first call seed the stars or park them and place a few by hand, then
// draw one frame and compare pixels. The position rule they check is the star's place, less
// Direction, less a hundredth of the player's position, truncated toward zero on each axis.
class Star_Field : public Headless {};

TEST_F(Star_Field, FirstCallSeedsStarsOneTo999FromThreeDrawsEach)
{
    struct Expected {
        float x, y;
        int r, g, b;
    };
    std::vector<Expected> expected(1000);
    std::srand(4242);
    // This replays the seeding with the same random seed, so the order of the draws matters: x,
    // then y, then the kind, star by star. Swapping two of them here or in the seeding would make
    // the records differ from the first star on.
    for (int i = 1; i <= 999; i++) {
        Expected &e = expected[i];
        e.x = static_cast<float>(randn(3000));
        e.y = static_cast<float>(randn(3000));
        const int kind = randn(3);
        // Kind 1 is red, kind 2 is green with blue, and anything else is plain green, with 35 for
        // each channel that is set.
        e.r = kind == 1 ? 35 : 0;
        e.g = kind == 1 ? 0 : 35;
        e.b = kind == 2 ? 35 : 0;
    }
    // The value that follows the replayed draws is kept as a marker. If the generator returns it
    // after two frames, the seeding used exactly as many draws and the second frame used none.
    const int next_draw = std::rand();

    std::srand(4242);
    Shifting_Star_Background(0);

    for (int i = 1; i <= 999; i++) {
        const Debris_Record &star = Roaming_Debris[i];
        ASSERT_EQ(star.seeded, 1) << i;
        ASSERT_EQ(star.x, expected[i].x) << i;
        ASSERT_EQ(star.y, expected[i].y) << i;
        ASSERT_EQ(star.tint_r, expected[i].r) << i;
        ASSERT_EQ(star.tint_g, expected[i].g) << i;
        ASSERT_EQ(star.tint_b, expected[i].b) << i;
    }
    const Debris_Record untouched{};
    EXPECT_EQ(std::memcmp(&Roaming_Debris[0], &untouched, sizeof untouched), 0);
    // Records 0 and 1000 upward are compared byte by byte with a zeroed one, so a loop that runs
    // one record too far at either end is caught.
    for (int i = 1000; i < ROAMING_DEBRIS_COUNT; i++)
        ASSERT_EQ(std::memcmp(&Roaming_Debris[i], &untouched, sizeof untouched), 0) << i;

    // First frame: player and heading step at zero, so each star sits on its
    // own place; where two share a place the later one shows.
    std::vector<int> picture(BUFFER_W * BUFFER_H, makecol(0, 0, 0));
    // Going upward through the records lets a later star overwrite an earlier one, just as the
    // drawing must. Places reach far beyond the bitmap, so those outside are skipped to keep the
    // index in range.
    for (int i = 1; i <= 999; i++) {
        const int x = static_cast<int>(expected[i].x), y = static_cast<int>(expected[i].y);
        if (x < BUFFER_W && y < BUFFER_H)
            picture[y * BUFFER_W + x] = makecol(expected[i].r, expected[i].g, expected[i].b);
    }
    for (int y = 0; y < BUFFER_H; y++)
        for (int x = 0; x < BUFFER_W; x++)
            ASSERT_EQ(getpixel(Buffer, x, y), picture[y * BUFFER_W + x]) << x << "," << y;

    // The second frame takes no random number and draws the same pixels.
    BITMAP *first = create_bitmap(BUFFER_W, BUFFER_H);
    blit(Buffer, first, 0, 0, 0, 0, BUFFER_W, BUFFER_H);
    // The clearing makes the second frame draw everything again; without it the comparison would
    // pass even if that call drew nothing.
    clear_to_color(Buffer, makecol(0, 0, 0));
    Shifting_Star_Background(0);
    EXPECT_EQ(std::rand(), next_draw);
    for (int y = 0; y < BUFFER_H; y++)
        for (int x = 0; x < BUFFER_W; x++)
            ASSERT_EQ(getpixel(Buffer, x, y), getpixel(first, x, y)) << x << "," << y;
    destroy_bitmap(first);
}

TEST_F(Star_Field, BrightnessFollowsSpeedUpToSixtyOverTheTints)
{
    struct Case {
        int speed, brightness;
    };
    // Brightness is three times the size of the speed, which is capped at 60: 59 gives 177, while
    // 60 and 61 both give 180. The sign does not matter. With the tint added, a channel peaks at
    // 215 and so stays within 255.
    const Case cases[] = {
        {0, 0}, {1, 3}, {-1, 3}, {10, 30}, {-10, 30}, {59, 177},
        {60, 180}, {61, 180}, {5000, 180}, {-60, 180}, {-61, 180}, {-5000, 180},
    };
    for (const Case &c : cases) {
        clear_to_color(Buffer, makecol(0, 0, 0));
        Park_Stars();
        // Stars 1, 500 and 999 stand for the first, a middle and the last star drawn, each with
        // its own tint. Their places do not depend on the speed passed in.
        Place_Star(1, 10, 10, 1);
        Place_Star(500, 20, 10, 2);
        Place_Star(999, 30, 10, 3);

        Shifting_Star_Background(c.speed);

        const int b = c.brightness;
        EXPECT_EQ(getpixel(Buffer, 10, 10), makecol(b + 35, b, b)) << "speed " << c.speed;
        EXPECT_EQ(getpixel(Buffer, 20, 10), makecol(b, b + 35, b + 35)) << "speed " << c.speed;
        EXPECT_EQ(getpixel(Buffer, 30, 10), makecol(b, b + 35, b)) << "speed " << c.speed;
        EXPECT_EQ(Lit_Pixels(Buffer), 3) << "speed " << c.speed;
    }
}

TEST_F(Star_Field, StarLandsAtItsPlaceLessTheHeadingStepAndAHundredthOfThePlayer)
{
    struct Case {
        float star_x, star_y;
        float player_x, player_y;
        float dir_x, dir_y;
        bool shown;
        int column, row;
    };
    // For the last case, the column is 100 + 0.375 - 1.2 = 99.175 and the row 100 - 0.625 - 0.8 =
    // 98.575, so the star shows at (99, 98). The sum is truncated once at the end; dropping the
    // fractions of each part first would give other pixels.
    const Case cases[] = {
        {1, 1, 0, 0, 0, 0, true, 1, 1},                // the first frame
        {3000, 3000, 0, 0, 0, 0, false, 0, 0},         // beyond Buffer
        {814, 614, 0, 0, 0, 0, true, 814, 614},        // the unseen margin is still drawn
        {100, 100, 250, -730, 0, 0, true, 97, 107},    // 97.5 and 107.3
        {1, 300, -5000, 0, 0, 0, true, 51, 300},
        {1, 1, 150, 150, 0, 0, true, 0, 0},            // -0.5 goes to 0, not -1
        {1, 1, 250, 0, 0, 0, false, 0, 0},             // -1.5 goes to -1: off
        {100, 100, 0, 0, -1, 0, true, 101, 100},
        {100, 100, 0, 0, 1, 0, true, 99, 100},
        {100, 100, 0, 0, 0, -1, true, 100, 101},
        {100, 100, 0, 0, 0.875f, -0.125f, true, 99, 100},
        {100, 100, 0, 0, -0.5f, 0.5f, true, 100, 99},
        {100, 100, 120, 80, -0.375f, 0.625f, true, 99, 98},  // 99.175 and 98.575
    };
    for (const Case &c : cases) {
        clear_to_color(Buffer, makecol(0, 0, 0));
        Park_Stars();
        Place_Star(7, c.star_x, c.star_y, 1);
        Space_Vessel[PLAYER].x = c.player_x;
        Space_Vessel[PLAYER].y = c.player_y;
        // The step is set directly, without MoveShip, so that fractions such as 0.875 can be
        // tested apart from any real heading.
        Direction_x = c.dir_x;
        Direction_y = c.dir_y;

        Shifting_Star_Background(0);

        const auto where = ::testing::Message() << "star (" << c.star_x << "," << c.star_y << ") player ("
                                                << c.player_x << "," << c.player_y << ") step (" << c.dir_x
                                                << "," << c.dir_y << ")";
        if (c.shown) {
            EXPECT_EQ(getpixel(Buffer, c.column, c.row), makecol(35, 0, 0)) << where;
            EXPECT_EQ(Lit_Pixels(Buffer), 1) << where;
        } else {
            EXPECT_EQ(Lit_Pixels(Buffer), 0) << where;
        }
    }
}

// Through the real flight step: turning at rest shifts the field by the
// change of the step vector, flying drags it back a hundredth of the way.
TEST_F(Star_Field, FlightStepShiftsTheField)
{
    Park_Stars();
    Place_Star(1, 100, 100, 3);
    const int green = makecol(0, 35, 0);

    struct Turn {
        float steering;
        int column, row;
    };
    // Headings run 256 to the full turn. At 0 the step is (-1, 0), which puts the star at column
    // 101, and at 64 it is (0, -1), which puts it at row 101. At 32 both parts are about -0.707,
    // so 100.707 truncates back to 100 on each axis.
    const Turn turns[] = {{0, 101, 100}, {64, 100, 101}, {128, 99, 100}, {192, 100, 99}, {32, 100, 100}};
    for (const Turn &t : turns) {
        comp_angle = t.steering;
        MoveShip();
        clear_to_color(Buffer, makecol(0, 0, 0));
        Shifting_Star_Background(0);
        EXPECT_EQ(getpixel(Buffer, t.column, t.row), green) << "steering " << t.steering;
        EXPECT_EQ(Lit_Pixels(Buffer), 1) << "steering " << t.steering;
    }

    // Heading 128 flies toward +x: 100 units a frame move the star one pixel left.
    comp_angle = 128;
    // Velocity is set only after the turns, which need the ship at rest so that the step vector
    // alone moves the star.
    Space_Vessel[PLAYER].velocity = 100;
    for (int step = 1; step <= 3; step++) {
        MoveShip();
        clear_to_color(Buffer, makecol(0, 0, 0));
        Shifting_Star_Background(100);
        // The step of 1 along x already holds the star at 99, and each frame of flight takes off
        // one more: 98, 97, 96. Speed 100 is above the cap, so the green tint shows as 180, 215,
        // 180.
        EXPECT_EQ(getpixel(Buffer, 99 - step, 100), makecol(180, 215, 180)) << "step " << step;
        EXPECT_EQ(Lit_Pixels(Buffer), 1) << "step " << step;
    }
}

}  // namespace
