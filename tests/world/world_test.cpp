// The seed of the star system and the flight model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "drawing/screen_coords.h"
#include "headless.h"
#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/numbers.h"
#include "world/records.h"
#include "world/seed.h"
#include "world_setup.h"

namespace {

// Checks the seeded star system, the flight step and the numeric helpers against values written
// out here. The cases on this fixture work on shared globals such as Celestial_Object,
// Space_Vessel and comp_angle: a case sets some of them, calls Init_Game_Data, MoveShip or
// Aim_Ship_2, then reads the results back. MoveShip carries its last heading from call to call, so
// the order of calls within a case matters, and Reset_World must run between cases. The Numerics
// cases only look at return values and do without the fixture.
class World : public ::testing::Test {
protected:
    void SetUp() override { Reset_World(); }
    // Emptied afterwards as well, so a later case that does not use this fixture finds nothing
    // left over.
    void TearDown() override { Reset_World(); }
};

TEST_F(World, SeedFillsBodiesOneToNineAndNothingElse)
{
    Init_Game_Data();
    const std::set<int> expected_types = {100, 300, 800, 9000, 400, 400, 10000, 11000, 12000};
    for (int i = 0; i < CELESTIAL_OBJECT_COUNT; i++) {
        const Celestial_Record &body = Celestial_Object[i];
        if (i >= 1 && i <= 9) {
            EXPECT_NE(body.type, 0) << i;
            EXPECT_NE(body.name_line, nullptr) << i;
            EXPECT_NE(body.desc_line, nullptr) << i;
            EXPECT_NE(body.class_line, nullptr) << i;
            EXPECT_NE(body.age_line, nullptr) << i;
            EXPECT_NE(body.info_line, nullptr) << i;
        } else {
            // Comparing raw bytes covers the whole record, so a field added to Celestial_Record
            // later is checked here without naming it.
            Celestial_Record zero{};
            EXPECT_EQ(std::memcmp(&body, &zero, sizeof body), 0) << "record " << i;
        }
    }
    // The right-hand side is a bool, so active must be exactly 1 for vessels 1 and 2 and exactly 0
    // elsewhere; another nonzero value would fail.
    for (int i = 0; i < SPACE_VESSEL_COUNT; i++)
        EXPECT_EQ(Space_Vessel[i].active, i == 1 || i == 2) << i;
    // ASSERT stops at the first bad record instead of reporting each one in the array.
    for (int i = 0; i < ROAMING_DEBRIS_COUNT; i++)
        ASSERT_EQ(Roaming_Debris[i].seeded, 0) << i;
}

// One expected record: index picks the entry of Celestial_Object, the rest is what it must hold. A
// null text means the seed must leave that line null, not empty.
struct Body_Spot {
    int index, type, half_w, half_h;
    float x, y;
    int inhabited;
    const char *name, *desc, *cls, *age, *info, *reply;
};

// Shared by the two inhabited bodies, 8 and 9; the other rows expect a null reply_line.
const char REPLY[] = "We are not needing any outside assistance. Try again in 30 solar days. Thank You.";

TEST_F(World, SeedBodiesHoldTheirValuesAndTexts)
{
    // Written out by hand from the game's design, on purpose: never point
    // this at the seed's own table, or the test could not fail.
    const Body_Spot spots[] = {
        {1, 100, 100, 100, 0, 0, 0, "Name: New Sol", "The only star in this system",
         "Class: Yellow, Main Sequence", "Age: ~4.76 Billion Years", "Radiation: UV/X-Ray/Gamma/EM", nullptr},
        {2, 300, 100, 100, 400000, 140000, 0, "Name: Big Red", "The only star in this system",
         "Class: Red Giant, End Sequence", "Age: ~9.52 Billion Years", "Radiation: Massive Coronal Ejections", nullptr},
        {3, 800, 49, 49, 9940, -8625, 0, "Name: Singularity of T'och",
         "'Was once a planet, is now a black hole due to", "an experiment gone wrong with dark matter.'",
         "Age: Unknown | Class: ~10^-7 Solar masses", "Radiation: Minor Gamma Ray Ejections", nullptr},
        {4, 9000, 75, 75, 22200, -2625, 0, "Name: Celestace 1", "The fourth planet in this system",
         "Class: Gas Giant, Zeta Type", "Age: ~4.74 Billion Years", "Radiation: Mild Microwave/Infrared", nullptr},
        {5, 400, 100, 100, -260000, -662500, 0, "Name: Vegas II", "The only star in this system",
         "Class: Blue Giant, Alpha Type", "Age: ~543 Million Years", "Radiation: Intense UV and X-Ray", nullptr},
        {6, 400, 100, 100, 1800000, -162500, 0, "Name: NGC 1703-1", "The only star in this system",
         "Class: Blue Giant, Alpha Type", "Age: ~438 Million Years", "Radiation: Intense UV and X-Ray", nullptr},
        {7, 10000, 155, 73, 32950, -1625, 0, "Name: Del Rigion", "The fifth planet in this system",
         "Class: Ringed Gas Giant, Meta Type", "Age: ~4.74 Billion Years", "Radiation: Mild Microwave/Infrared", nullptr},
        {8, 11000, 50, 50, 1160, -6625, 1, "Name: Nuocia", "The second planet in this system",
         "Class: Terran Class, Type 2", "Age: ~4.74 Billion Years",
         "Population 257 million; Delta Technological Advancement", REPLY},
        {9, 12000, 50, 50, -3560, -410, 1, "Name: Ritan", "The first planet in this system",
         "Class: Scorched, Type 1", "Age: ~4.74 Billion Years", "Population ~500; Research center for Nuocia", REPLY},
    };
    Init_Game_Data();
    // Compares contents, since the seed's strings are other pointers than these. Two nulls match,
    // a null against a text does not, and strcmp is reached only when both are set.
    auto same_text = [](const char *a, const char *b) {
        return (a == nullptr && b == nullptr) || (a && b && std::strcmp(a, b) == 0);
    };
    for (const Body_Spot &s : spots) {
        const Celestial_Record &b = Celestial_Object[s.index];
        SCOPED_TRACE(s.index);
        EXPECT_EQ(b.type, s.type);
        EXPECT_EQ(b.half_w, s.half_w);
        EXPECT_EQ(b.half_h, s.half_h);
        // Exact comparison is fine: the coordinates are whole numbers below 2^24, which a float
        // holds without rounding.
        EXPECT_EQ(b.x, s.x);
        EXPECT_EQ(b.y, s.y);
        EXPECT_EQ(b.inhabited, s.inhabited);
        EXPECT_TRUE(same_text(b.name_line, s.name));
        EXPECT_TRUE(same_text(b.desc_line, s.desc));
        EXPECT_TRUE(same_text(b.class_line, s.cls));
        EXPECT_TRUE(same_text(b.age_line, s.age));
        EXPECT_TRUE(same_text(b.info_line, s.info));
        EXPECT_TRUE(same_text(b.reply_line, s.reply));
    }
}

// The seed starts from an empty world, whatever a run before it left: every
// record, the flight model and the control state as a fresh process holds
// them. The tests empty the world between cases the same way.
TEST_F(World, SeedStartsFromAnEmptyWorldWhateverCameBefore)
{
    // The fixture has just emptied the world, so this first seeding gives the reference that the
    // second one must reproduce.
    Init_Game_Data();
    const auto fresh = std::make_unique<World_State>();
    Save_World(*fresh);

    // Every byte of the world's state something else; the ship's spot is the
    // frame's, not the world's, and stays.
    auto scribbled = std::make_unique<World_State>();
    // No field is left at zero, so anything the seed neither clears nor sets shows up as a
    // difference from the reference.
    std::memset(scribbled.get(), 0x5a, sizeof(World_State));
    // Put back because the final comparison spans these two fields too, and the seed is not
    // expected to restore them.
    scribbled->offset_x = fresh->offset_x;
    scribbled->offset_y = fresh->offset_y;
    Restore_World(*scribbled);
    Init_Game_Data();
    // The comparison covers every byte, padding included, so this snapshot is made just as the
    // first was: a new World_State filled by Save_World.
    const auto again = std::make_unique<World_State>();
    Save_World(*again);
    EXPECT_EQ(std::memcmp(fresh.get(), again.get(), sizeof(World_State)), 0);
}

TEST_F(World, SeedShipsAndScanner)
{
    // Set beforehand so that the 0 below can only come from the seed.
    SCANNER_STATE = 1;
    Init_Game_Data();
    EXPECT_EQ(SCANNER_STATE, 0);

    const Vessel_Record &p = Space_Vessel[1];
    EXPECT_EQ(p.active, 1);
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(p.half_w, 13);
    EXPECT_EQ(p.half_h, 13);
    // Heading 64 points up the screen, toward -y.
    EXPECT_EQ(p.heading, 64);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.nav_x, 0);
    EXPECT_EQ(p.dir_x, 0);
    EXPECT_NE(p.pilot_line, nullptr);
    EXPECT_NE(p.ship_line, nullptr);

    const Vessel_Record &v = Space_Vessel[2];
    EXPECT_EQ(v.active, 1);
    EXPECT_EQ(v.kind, 343);
    EXPECT_EQ(v.half_w, 13);
    EXPECT_EQ(v.half_h, 13);
    EXPECT_EQ(v.x, 1550);
    EXPECT_EQ(v.y, 1050);
    EXPECT_EQ(v.heading, 0);
    EXPECT_EQ(v.pilot_line, nullptr);
    EXPECT_EQ(v.ship_line, nullptr);
}

// Runs MoveShip once per step with the given steering change, and checks the
// steering angle and heading after each.
struct Turn {
    // Added to comp_angle before the step, in units of 256 to a full turn.
    float change;
    // What MoveShip leaves in comp_angle, which differs from the plain sum when the angle runs
    // past either end.
    float angle_after;
    float heading_after;
};

void Expect_Turns(float start, const std::vector<Turn> &turns)
{
    // The start must be a multiple of 8, as only those angles are headings that MoveShip takes
    // over.
    comp_angle = start;
    // Settles the ship on the starting heading; without it, the steps that keep the last heading
    // would keep the reset world's instead.
    MoveShip();
    for (size_t i = 0; i < turns.size(); i++) {
        comp_angle += turns[i].change;
        MoveShip();
        EXPECT_EQ(comp_angle, turns[i].angle_after) << "step " << i;
        EXPECT_EQ(actual_angle, turns[i].heading_after) << "step " << i;
        EXPECT_EQ(Space_Vessel[PLAYER].heading, turns[i].heading_after) << "step " << i;
    }
}

TEST_F(World, TurningRightTakesAHeadingEverySecondFrame)
{
    // Angles 4 and 12 lie between headings and change nothing; 8 and 16 are multiples of 8 and are
    // taken.
    Expect_Turns(0, {{4, 4, 0}, {4, 8, 8}, {4, 12, 8}, {4, 16, 16}});
}

TEST_F(World, TurningRightPast248TakesThreeFrames)
{
    // 256 stays as it is and is no heading, which costs the extra frame. The next sum, 260, comes
    // back as 0, not as 4.
    Expect_Turns(248, {{4, 252, 248}, {4, 256, 248}, {4, 0, 0}});
}

TEST_F(World, TurningLeftFromZeroTakesThreeFrames)
{
    // The sum -4 becomes 256, not 252, so two more steps are needed to reach 248, the next heading
    // to the left.
    Expect_Turns(0, {{-4, 256, 0}, {-4, 252, 0}, {-4, 248, 248}});
}

TEST_F(World, BothArrowsLeaveTheHeading)
{
    Expect_Turns(40, {{4 - 4, 40, 40}, {0, 40, 40}});
}

TEST_F(World, AnInexactAngleKeepsTheLastHeadingAndVector)
{
    for (float angle : {12.0f, 256.0f}) {
        // Settled on 8 again for each angle, so the second round does not lean on the first.
        // Heading 8 is an eighth of the way from left to up, hence the vector (-0.875, -0.125).
        comp_angle = 8;
        MoveShip();
        comp_angle = angle;
        MoveShip();
        EXPECT_EQ(actual_angle, 8) << angle;
        EXPECT_EQ(Direction_x, -0.875f) << angle;
        EXPECT_EQ(Direction_y, -0.125f) << angle;
        EXPECT_EQ(comp_angle, angle) << "256 is not wrapped";
    }
}

TEST_F(World, FirstStepAlwaysEndsAtHeadingZero)
{
    for (float start : {-4.0f, 0.0f, 4.0f}) {
        Reset_World();
        // A heading the step must overwrite: neither 4 nor the 256 that -4 turns into is a
        // heading, yet the ship still ends at 0.
        Space_Vessel[PLAYER].heading = 64;
        comp_angle = start;
        MoveShip();
        EXPECT_EQ(Space_Vessel[PLAYER].heading, 0) << start;
        EXPECT_EQ(Direction_x, -1) << start;
        EXPECT_EQ(Direction_y, 0) << start;
    }
}

// dx and dy are the expected move of one step, direction times velocity. dir_x and dir_y are the
// direction alone cut to whole numbers, so they are nonzero only along an axis. Heading 184 has
// direction (0.125, 0.875): at velocity 8 it moves (1, 7) while both copies are 0.
struct Step_Case {
    float heading;
    float velocity;
    float dx, dy;
    int dir_x, dir_y;
};

TEST_F(World, StepVectorsMoveTheShip)
{
    const Step_Case cases[] = {
        {32, 8, -4, -4, 0, 0},
        {184, 8, 1, 7, 0, 0},
        {248, 8, -7, 1, 0, 0},
        {0, -2, 2, 0, -1, 0},     // reverse: against the heading
        {64, 3, 0, -3, 0, -1},
        {128, 1, 1, 0, 1, 0},
        {192, 1, 0, 1, 0, 1},
        {96, 0, 0, 0, 0, 0},      // at rest nothing moves, but the copies are taken
    };
    for (const Step_Case &c : cases) {
        Reset_World();
        Vessel_Record &p = Space_Vessel[PLAYER];
        p.x = 100;
        p.y = -50;
        // Values that no case ends with, so a copy MoveShip failed to refresh is seen, even in the
        // row at rest.
        p.nav_x = p.nav_y = 12345;
        p.dir_x = p.dir_y = 7;
        p.velocity = c.velocity;
        comp_angle = c.heading;
        MoveShip();
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(p.x, 100 + c.dx);
        EXPECT_EQ(p.y, -50 + c.dy);
        EXPECT_EQ(p.nav_x, p.x);
        EXPECT_EQ(p.nav_y, p.y);
        EXPECT_EQ(p.dir_x, c.dir_x);
        EXPECT_EQ(p.dir_y, c.dir_y);
        EXPECT_EQ(p.heading, c.heading);
    }
}

TEST_F(World, HeadingTableWalksTheSquareClockwise)
{
    for (int heading = 0; heading < 256; heading += 8) {
        comp_angle = static_cast<float>(heading);
        MoveShip();
        // The two parts sum to 1, so the vector's tip runs along a square standing on its corner.
        // A diagonal step (0.5, 0.5) is therefore shorter than one along an axis.
        EXPECT_EQ(std::fabs(Direction_x) + std::fabs(Direction_y), 1.0f) << heading;
        // The step vector turns with the heading: the angle from -x, clockwise
        // on screen, grows monotonically around the square.
        const int quadrant = heading / 64;
        // How far into the quarter turn the heading is, in eighths, which floats hold exactly.
        // Heading 72 gives quadrant 1 and 0.125, so the vector is (0.125, -0.875).
        const float along = (heading % 64) / 64.0f;
        const float expect_x[] = {-1 + along, along, 1 - along, -along};
        const float expect_y[] = {-along, -1 + along, along, 1 - along};
        EXPECT_EQ(Direction_x, expect_x[quadrant]) << heading;
        EXPECT_EQ(Direction_y, expect_y[quadrant]) << heading;
    }
}

TEST_F(World, FloatPositionsLoseSmallStepsFarOut)
{
    Vessel_Record &p = Space_Vessel[PLAYER];
    p.x = 1800000;
    // Between 2^20 and 2^21 floats lie 0.125 apart. Adding 0.0625 lands midway between two of
    // them, and the tie rounds to the even one, here the old position.
    p.velocity = 0.0625f;   // half the float gap out there
    comp_angle = 128;
    MoveShip();
    EXPECT_EQ(p.x, 1800000.0f);
}

TEST(Numerics, DistanceAndAngles)
{
    EXPECT_EQ(Distance(0, 0, 3, 4), 5.0);
    EXPECT_EQ(Distance(7, -2, 7, -2), 0.0);
    // The first point is the target and the second the observer; the angle is that of atan2, with
    // y growing down the screen.
    EXPECT_EQ(Target_Ship_Angle(10, 0, 0, 0), 0.0f);
    EXPECT_EQ(Target_Ship_Angle(0, 10, 0, 0), 1.5707964f);
    EXPECT_EQ(Target_Ship_Angle(-10, 0, 0, 0), 3.1415927f);
    EXPECT_EQ(Target_Ship_Angle(0, -10, 0, 0), -1.5707964f);
    // Coinciding points have no direction; the result is still a plain 0.
    EXPECT_EQ(Target_Ship_Angle(0, 0, 0, 0), 0.0f);
    EXPECT_NEAR(Target_Ship_Angle(0, 0, 1550, 1050), -2.5461829f, 1e-6);
}

TEST(Numerics, RadiansBecomeBinaryAngles)
{
    const float pi = static_cast<float>(PI);
    EXPECT_FLOAT_EQ(Radians_To_Heading(0), 128);          // toward +x
    EXPECT_FLOAT_EQ(Radians_To_Heading(pi / 2), 192);     // toward +y, screen down
    EXPECT_FLOAT_EQ(Radians_To_Heading(-pi / 2), 64);     // toward -y
    // The angles pi and -pi both point toward -x and must give the same heading: 128 + 128 = 256
    // is brought back to 0.
    EXPECT_EQ(Radians_To_Heading(3.1415927f), 0);          // toward -x: one turn, not 256
    EXPECT_FLOAT_EQ(Radians_To_Heading(-3.1415927f), 0);
}

TEST_F(World, AimShip2TurnsOnlyVessel2TowardThePlayer)
{
    Init_Game_Data();
    // A copy by value, so the byte comparison below shows whether aiming touched any part of the
    // player's record.
    const Vessel_Record before = Space_Vessel[PLAYER];
    Aim_Ship_2();
    // From (1550, 1050) the player at (0, 0) lies up and to the left: between
    // heading 0 (-x) and 64 (-y), nearer -x.
    EXPECT_NEAR(Space_Vessel[2].heading, 128 + (-2.5461829) * 128 / PI, 1e-4);
    // 2.5461829 * 128 / pi is about 103.74, and 128 - 103.74 = 24.26, which truncates to 24.
    EXPECT_EQ(static_cast<int>(Space_Vessel[2].heading), 24);
    EXPECT_EQ(std::memcmp(&before, &Space_Vessel[PLAYER], sizeof before), 0);
    EXPECT_EQ(Space_Vessel[2].x, 1550);
    EXPECT_EQ(Space_Vessel[2].y, 1050);
}

TEST(Numerics, RandnStaysInRange)
{
    for (int i = 0; i < 1000; i++)
        ASSERT_EQ(randn(1), 1);
    // Collects the distinct results: the range checks alone would pass if randn(3) kept returning
    // 2, while a size of 3 proves that both ends are reached.
    std::set<int> seen;
    for (int i = 0; i < 1000; i++) {
        const int r = randn(3);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 3);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Numerics, TruncGoesTowardZeroAndSaturates)
{
    EXPECT_EQ(Trunc(-0.9), 0);
    EXPECT_EQ(Trunc(0.9), 0);
    EXPECT_EQ(Trunc(-1.5), -1);
    EXPECT_EQ(Trunc(2999.9), 2999);
    EXPECT_EQ(Trunc(2147483647.0), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
    // wider type.
    EXPECT_EQ(Trunc(-2147483648.0), -2147483647 - 1);
    // From here on the values lie outside int, where a bare cast would be undefined; Trunc must
    // settle on the nearest limit, and on 0 for NaN.
    EXPECT_EQ(Trunc(3e9), 2147483647);
    EXPECT_EQ(Trunc(-3e9), -2147483647 - 1);
    EXPECT_EQ(Trunc(1e30), 2147483647);
    EXPECT_EQ(Trunc(std::nan("")), 0);
    EXPECT_EQ(Clip_Coord(5), 5);
    // The argument is wider than an int, and the limit is the same distance on both sides of zero.
    EXPECT_EQ(Clip_Coord(-5000000000LL), -COORD_LIMIT);
    EXPECT_EQ(Clip_Coord(5000000000LL), COORD_LIMIT);
}

// Only whole units of a heading turn a picture, and a turn and a half looks
// as half a turn does. Worked out by hand: truncate toward zero, then fold
// into 0..255. A heading no int holds truncates to the nearest int, 2^31 - 1
// (its lowest byte 255) or -2^31 (lowest byte 0), and a NaN to 0.
TEST(Numerics, HeadingUnitsFoldIntoOneTurn)
{
    // For -257.9, truncation gives -257, and adding two turns gives 255; a bare % 256 would leave
    // -1. For 300.5, 300 - 256 = 44.
    struct Case {
        double heading;
        int units;
    } cases[] = {
        {0, 0},     {255.9, 255}, {256, 0},    {300.5, 44},  {1000, 232},
        {-0.5, 0},  {-1, 255},    {-64, 192},  {-256, 0},    {-257.9, 255},
        {3e9, 255}, {1e30, 255},  {-3e9, 0},   {-1e30, 0},   {std::nan(""), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Heading_Units(c.heading), c.units) << c.heading;
}

}  // namespace
