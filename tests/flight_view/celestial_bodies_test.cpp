// The bodies of the flight view and their radar blips: which records are
// drawn, where the picture and the blip land, and what covers what.
#include <gtest/gtest.h>

#include "artwork/assets.h"
#include "flight_view/celestial_bodies.h"
#include "headless.h"
#include "world/flight_model.h"
#include "world/records.h"
#include "world/seed.h"

namespace {

// The tests place bodies in numbered records, call Draw_Celestial_Objects once and read the pixels
// back from Buffer and RadarWindow. With the player at rest at the origin, a picture's corner is
// expected at 400 and 275 plus the body's place less its half sizes: half sizes 10 and 20 at (0,
// 0) give (390, 255).
class Bodies : public Headless {
protected:
    int black() const { return makecol(0, 0, 0); }

    // Loops call this before each case, since their pixel counts would otherwise include what the
    // previous case left behind.
    void Clear_Surfaces()
    {
        clear_to_color(Buffer, black());
        clear_to_color(RadarWindow, black());
    }

    // Pixels of the radar window that are neither black nor the galaxy strip.
    int Radar_Blip_Pixels() const
    {
        // A blip drawn over the strip replaces strip pixels with lit ones of another colour, so
        // this difference is the blip's full area wherever it lands. It holds only while the
        // blip's colour differs from that of Radar_Galaxy.
        return Lit_Pixels(RadarWindow) - Count_Colour(RadarWindow, Sprite_Colour(Radar_Galaxy));
    }
};

TEST_F(Bodies, GalaxyStripAloneWhenNoBodyIsNear)
{
    Draw_Celestial_Objects();
    EXPECT_EQ(Count_Colour(RadarWindow, 0, 40, 105, 65, Sprite_Colour(Radar_Galaxy)), 106 * 26);
    // Together the two counts fill the 115 x 115 window: 2756 strip pixels and 10469 black ones,
    // which leaves no room for a stray blip.
    EXPECT_EQ(Count_Colour(RadarWindow, black()), 115 * 115 - 106 * 26);
    EXPECT_EQ(Lit_Pixels(Buffer), 0);
}

TEST_F(Bodies, EachTypeDrawsItsPictureAndItsBlipOverTheStrip)
{
    // Written out by hand from the game's design, on purpose: never point it
    // at the game's own table, or this test could not fail.
    struct Look {
        int type;
        BITMAP **picture, **blip;
    };
    const Look looks[] = {
        {100, &Sprite_Yellow_Star, &Radar_YellowSun},
        {300, &Sprite_RedGiant_Star, &Radar_RedGiant},
        {400, &Sprite_Blue_Star, &Radar_Blue_Star},
        {800, &Sprite_Black_Hole, &Radar_BlackHole},
        {9000, &Sprite_Planet_Gasoid_1, &Radar_Gasoid_1},
        {10000, &Sprite_Planet_Gasoid_2, &Radar_Gasoid_2},
        {11000, &Sprite_Planet_Rocky_1, &Radar_Rocky_1},
        {12000, &Sprite_Planet_Rocky_2, &Radar_Rocky_2},
    };
    for (const Look &look : looks) {
        Clear_Surfaces();
        // Record 7 is overwritten on each pass, so one body is on show at a time. The uneven half
        // sizes 10 and 20 would expose a swap of the two axes.
        Place_Body(7, look.type, 0, 0, 10, 20);
        Draw_Celestial_Objects();

        const ::std::string what = "type " + ::std::to_string(look.type);
        EXPECT_TRUE(Sprite_At(Buffer, *look.picture, 390, 255)) << what;
        // The exact area rules out a second picture as well as a clipped one, which the check of
        // the picture's place alone would not.
        EXPECT_EQ(Lit_Pixels(Buffer), (*look.picture)->w * (*look.picture)->h) << what;
        EXPECT_TRUE(Sprite_At(RadarWindow, *look.blip, 45, 45)) << what;
        // The pixel just left of the blip must still be strip, which shows that the strip is
        // redrawn after the clearing and that the blip goes on top without wiping its
        // surroundings.
        EXPECT_EQ(getpixel(RadarWindow, 44, 45), Sprite_Colour(Radar_Galaxy)) << what;
        EXPECT_EQ(Radar_Blip_Pixels(), (*look.blip)->w * (*look.blip)->h) << what;
    }
}

TEST_F(Bodies, EmptyAndUnknownTypesDrawNothing)
{
    // 99 and 101 sit on either side of a known type and 13000 lies past the highest one, so a
    // lookup by range or by nearest value would fail here, as would one that mishandles zero or a
    // negative type.
    for (int type : {0, 1, 99, 101, 200, 500, 13000, -100}) {
        Clear_Surfaces();
        Place_Body(4, type, 0, 0, 100, 100);
        Draw_Celestial_Objects();
        EXPECT_EQ(Lit_Pixels(Buffer), 0) << "type " << type;
        EXPECT_EQ(Radar_Blip_Pixels(), 0) << "type " << type;
    }
}

TEST_F(Bodies, OnlyRecordsZeroTo99AreShown)
{
    struct Case {
        int index;
        bool shown;
    };
    for (const Case &c : {Case{0, true}, Case{99, true}, Case{100, false}, Case{999, false}}) {
        Clear_Surfaces();
        // Each case uses a different record, so the world must be emptied first. Otherwise the
        // bodies left in records 0 and 99 would still be drawn when 100 and 999 are tried.
        Reset_World();
        Place_Body(c.index, YELLOW_STAR, 0, 0, 100, 100);
        Draw_Celestial_Objects();
        if (c.shown) {
            EXPECT_TRUE(Sprite_At(Buffer, Sprite_Yellow_Star, 300, 175)) << "index " << c.index;
        }
        EXPECT_EQ(Lit_Pixels(Buffer), c.shown ? 199 * 199 : 0) << "index " << c.index;
        EXPECT_EQ(Radar_Blip_Pixels(), c.shown ? 19 * 19 : 0) << "index " << c.index;
    }
}

// The half sizes cancel each body's offset, so a body in range shows its
// picture at (400, 275) however far away it is.
TEST_F(Bodies, RangeEndsAtTruncatedDistance6249)
{
    struct Case {
        float x, y;
        bool shown;
    };
    // The limit applies to the straight-line distance: (3750, 4999) is about 6249.2 away and
    // shown, while (3750, 5000) is exactly 6250 and hidden. 6249.99 is shown because its fraction
    // is dropped; rounding it would give 6250 and hide it.
    const Case cases[] = {
        {6249.99f, 0, true}, {6250, 0, false}, {0, -6249.99f, true}, {-6250, 0, false},
        {3750, 4999, true},  {3750, 5000, false},  {-3750, -4999.9f, true}, {0, 0, true},
    };
    for (const Case &c : cases) {
        Clear_Surfaces();
        Place_Body(3, YELLOW_STAR, c.x, c.y, static_cast<int>(c.x), static_cast<int>(c.y));
        Draw_Celestial_Objects();
        EXPECT_EQ(getpixel(Buffer, 400, 275) == Sprite_Colour(Sprite_Yellow_Star), c.shown)
            << c.x << "," << c.y;
        EXPECT_EQ(Lit_Pixels(Buffer), c.shown ? 199 * 199 : 0) << c.x << "," << c.y;
    }
}

TEST_F(Bodies, RangeFromNavigationCopyPlacementFromPosition)
{
    Place_Body(2, YELLOW_STAR, 0, 0, 100, 100);

    // Only the navigation copy moves away here. The player's x still equals the body's, so a range
    // check made on x would wrongly show the star.
    Space_Vessel[PLAYER].nav_x = 7000;
    Draw_Celestial_Objects();
    EXPECT_EQ(Lit_Pixels(Buffer), 0);
    EXPECT_EQ(Radar_Blip_Pixels(), 0);

    Clear_Surfaces();
    Space_Vessel[PLAYER].nav_x = 0;
    // With the navigation copy back in range, only the position shifts the picture: 400 + 0 - 150
    // - 100 = 150 across and 275 + 0 + 20 - 100 = 195 down.
    Space_Vessel[PLAYER].x = 150;
    Space_Vessel[PLAYER].y = -20;
    Draw_Celestial_Objects();
    EXPECT_TRUE(Sprite_At(Buffer, Sprite_Yellow_Star, 150, 195)) << "yellow star";
    EXPECT_TRUE(Sprite_At(RadarWindow, Radar_YellowSun, 43, 45)) << "yellow blip";   // 43.125, 45.25
}

TEST_F(Bodies, PositionsTruncateTowardZero)
{
    struct Case {
        float player_x, player_y, body_x, body_y;
        int sx, sy;
    };
    // Player and body are each truncated before they are subtracted. Player -0.9 and body 10.7
    // give 10 - 0 and so column 310, where truncating the difference 11.6 would give 311. Rounding
    // down instead of toward zero would turn the player's -0.9 into -1 and move the picture by
    // one.
    const Case cases[] = {
        {-0.9f, 0.9f, 0, 0, 300, 175},     {0.9f, -0.9f, 0, 0, 300, 175},
        {-1, 0, 0, 0, 301, 175},           {0, 0, -0.9f, -0.9f, 300, 175},
        {0, 0, 10.7f, -10.7f, 310, 165},   {-0.9f, -0.9f, 10.7f, 10.7f, 310, 185},
        {1234.5f, -77.9f, 1234.9f, -77.1f, 300, 175},
    };
    for (const Case &c : cases) {
        Clear_Surfaces();
        Place_Player(c.player_x, c.player_y);
        Place_Body(1, YELLOW_STAR, c.body_x, c.body_y, 100, 100);
        Draw_Celestial_Objects();
        EXPECT_TRUE(Sprite_At(Buffer, Sprite_Yellow_Star, c.sx, c.sy)) << "yellow star";
    }
}

TEST_F(Bodies, SeedShowsTheYellowStarAroundTheShipAtStart)
{
    Init_Game_Data();
    MoveShip();
    Draw_Celestial_Objects();

    EXPECT_TRUE(Sprite_At(Buffer, Sprite_Yellow_Star, 300, 175)) << "yellow star";
    EXPECT_EQ(Lit_Pixels(Buffer), 199 * 199);   // the rest are out of range or off screen
    EXPECT_TRUE(Sprite_At(RadarWindow, Radar_YellowSun, 45, 45)) << "yellow blip";
    // The scorched planet 3583 units away: its blip's corner at 0.5 and 39.875.
    EXPECT_TRUE(Sprite_At(RadarWindow, Radar_Rocky_2, 0, 39)) << "scorched planet blip";
}

TEST_F(Bodies, BlipCornerAtOneRadarPixelPer80Units)
{
    struct Case {
        int dx, dy;
        bool shown;
        int rx, ry;
    };
    // The blip's corner is 45 plus the offset divided by 80, truncated toward zero. An offset of
    // -81 gives 43.99 and so 43, and -3610 gives -0.125, which still lands on 0. The last case is
    // within drawing range, but its corner would be at column 120, outside the 115-wide window.
    const Case cases[] = {
        {0, 0, true, 45, 45},      {80, 0, true, 46, 45},     {-81, 0, true, 43, 45},
        {4000, 0, true, 95, 45},   {-3610, 0, true, 0, 45},   {0, -81, true, 45, 43},
        {0, 4000, true, 45, 95},   {-3610, 3999, true, 0, 94},
        {6000, 0, false, 0, 0},
    };
    const float player_x = 512.3f, player_y = -97.6f;   // truncated: 512, -97
    for (const Case &c : cases) {
        Clear_Surfaces();
        Place_Player(player_x, player_y);
        // Half sizes chosen so the picture stays at (400, 275): the blip ignores them.
        Place_Body(5, GAS_GIANT, 512.0f + c.dx, -97.0f + c.dy, c.dx, c.dy);
        Draw_Celestial_Objects();

        const auto where = ::testing::Message() << "offset " << c.dx << "," << c.dy;
        EXPECT_EQ(getpixel(Buffer, 400, 275), Sprite_Colour(Sprite_Planet_Gasoid_1)) << where;
        if (c.shown) {
            EXPECT_TRUE(Sprite_At(RadarWindow, Radar_Gasoid_1, c.rx, c.ry)) << "gas giant blip";
            // The farthest shown corner is 95, so an 18-pixel blip ends at 112 and still fits
            // whole; the full area can be expected in each shown case.
            EXPECT_EQ(Radar_Blip_Pixels(), 18 * 18) << where;
        } else {
            EXPECT_EQ(Count_Colour(RadarWindow, 0, 0, 105, 105, Sprite_Colour(Radar_Gasoid_1)), 0) << where;
        }
    }
}

TEST_F(Bodies, LaterRecordCoversEarlierOne)
{
    struct Case {
        int low_type, high_type;
        BITMAP **picture, **blip;
    };
    // The same two types are tried in both orders, so a drawing order that followed the type
    // instead of the record number would fail one of the cases.
    const Case cases[] = {
        {YELLOW_STAR, BLUE_GIANT, &Sprite_Blue_Star, &Radar_Blue_Star},
        {BLUE_GIANT, YELLOW_STAR, &Sprite_Yellow_Star, &Radar_YellowSun},
    };
    for (const Case &c : cases) {
        Clear_Surfaces();
        Place_Body(3, c.low_type, 0, 0, 100, 100);
        Place_Body(5, c.high_type, 0, 0, 100, 100);
        Draw_Celestial_Objects();
        EXPECT_TRUE(Sprite_At(Buffer, *c.picture, 300, 175)) << "upper picture";
        EXPECT_TRUE(Sprite_At(RadarWindow, *c.blip, 45, 45)) << "upper blip";
    }
}

}  // namespace
