// The near and far system maps on memory bitmaps: icon places, the star
// range, planets on the near map only, the legend and the player's arrow.
#include <gtest/gtest.h>

#include <algorithm>

#include "artwork/assets.h"
#include "headless.h"
#include "instruments/system_map.h"
#include "program/frame_loop.h"
#include "world/flight_model.h"
#include "world/numbers.h"
#include "world/records.h"
#include "world/seed.h"

namespace {

constexpr int NEAR = 100;
constexpr int FAR = 5000;

BITMAP *const *const PLANET_ICONS[] = {&Radar_Gasoid_1, &Radar_Gasoid_2, &Radar_Rocky_1, &Radar_Rocky_2};

// The map's icons by type, written out by hand from the game's design on
// purpose: never point them at the game's own table, or this could not fail.
struct Typed_Icon {
    int type;
    BITMAP *const *icon;
};

const Typed_Icon STARS[] = {
    {100, &Radar_YellowSun}, {300, &Radar_RedGiant}, {800, &Radar_BlackHole}, {400, &Radar_Blue_Star}};
const Typed_Icon PLANETS[] = {
    {9000, &Radar_Gasoid_1}, {10000, &Radar_Gasoid_2}, {11000, &Radar_Rocky_1}, {12000, &Radar_Rocky_2}};

int Anywhere(BITMAP *sprite)
{
    return Count_Colour(Buffer, Sprite_Colour(sprite));
}

class System_Map : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        black = makecol(0, 0, 0);
    }

    // The player placed at (x, y) but measured for range from (nav_x, nav_y).
    void Player(float x, float y, float nav_x, float nav_y)
    {
        Place_Player(x, y);
        Space_Vessel[PLAYER].nav_x = nav_x;
        Space_Vessel[PLAYER].nav_y = nav_y;
    }

    int black = 0;
};

TEST_F(System_Map, NearMapOfTheSeedAtTheStartPoint)
{
    Init_Game_Data();
    Draw_Celestial_Objects_Zoom(NEAR);

    EXPECT_TRUE(Sprite_At(Buffer, Radar_YellowSun, 395, 295));    // record 1, the player's own cell
    EXPECT_TRUE(Sprite_At(Buffer, Radar_BlackHole, 494, 209));    // 3
    EXPECT_TRUE(Sprite_At(Buffer, Radar_Gasoid_1, 617, 269));     // 4
    EXPECT_TRUE(Sprite_At(Buffer, Radar_Gasoid_2, 724, 279));     // 7
    EXPECT_TRUE(Sprite_At(Buffer, Radar_Rocky_1, 406, 229));      // 8
    EXPECT_TRUE(Sprite_At(Buffer, Radar_Rocky_2, 360, 291));      // 9
    for (BITMAP *icon : {Radar_YellowSun, Radar_BlackHole, Radar_Gasoid_1, Radar_Gasoid_2, Radar_Rocky_1, Radar_Rocky_2})
        EXPECT_EQ(Anywhere(icon), icon->w * icon->h) << "icon drawn more than once";
    // Record 2 is in range but lands at (4395, 1695); 5 and 6 are out of range.
    EXPECT_EQ(Anywhere(Radar_RedGiant), 0);
    EXPECT_EQ(Anywhere(Radar_Blue_Star), 0);

    EXPECT_TRUE(Sprite_At(Buffer, Zoom_Status_Pic_1, 631, 20));
    EXPECT_EQ(Anywhere(Zoom_Status_Pic_1), 144 * 34);
    EXPECT_EQ(Anywhere(Zoom_Status_Pic_2), 0);
}

TEST_F(System_Map, FarMapOfTheSeedAtTheStartPoint)
{
    Init_Game_Data();
    Draw_Celestial_Objects_Zoom(FAR);

    // Record 3's icon at (396, 294) is drawn after record 1's and over it.
    EXPECT_TRUE(Sprite_At(Buffer, Radar_BlackHole, 396, 294));
    EXPECT_EQ(Count_Colour(Buffer, 395, 295, 395, 313, Sprite_Colour(Radar_YellowSun)), 19);
    EXPECT_EQ(Count_Colour(Buffer, 396, 313, 413, 313, Sprite_Colour(Radar_YellowSun)), 18);
    EXPECT_EQ(Anywhere(Radar_YellowSun), 19 + 18);
    EXPECT_TRUE(Sprite_At(Buffer, Radar_RedGiant, 475, 323));    // 2
    EXPECT_TRUE(Sprite_At(Buffer, Radar_Blue_Star, 343, 163));   // 5
    // Record 6 at (755, 263) lies under the far legend, drawn after it.
    EXPECT_EQ(Anywhere(Radar_Blue_Star), 18 * 18);
    EXPECT_TRUE(Sprite_At(Buffer, Zoom_Status_Pic_2, 631, 20));
    EXPECT_EQ(Anywhere(Zoom_Status_Pic_2), 144 * 370);
    EXPECT_EQ(Anywhere(Zoom_Status_Pic_1), 0);
    for (BITMAP *const *planet : PLANET_ICONS)
        EXPECT_EQ(Anywhere(*planet), 0);
}

// Record 6 alone: its icon at (755, 263) is drawn, then hidden by the legend.
TEST_F(System_Map, FarLegendCoversTheIconUnderIt)
{
    Place_Body(6, BLUE_GIANT, 1800000, -162500);
    Draw_Celestial_Objects_Zoom(FAR);
    EXPECT_EQ(Count_Colour(Buffer, 755, 263, 772, 280, Sprite_Colour(Zoom_Status_Pic_2)), 18 * 18);
    EXPECT_EQ(Anywhere(Radar_Blue_Star), 0);

    // The same star a little lower, below the legend's last row 389, shows.
    clear_to_color(Buffer, black);
    Place_Body(6, BLUE_GIANT, 1800000, 500000);
    Draw_Celestial_Objects_Zoom(FAR);
    EXPECT_TRUE(Sprite_At(Buffer, Radar_Blue_Star, 755, 395));
}

struct Range_Case {
    int divisor;
    float nav_x, nav_y;
    int distance;   // what the truncated distance comes to
    bool drawn;
};

// The range is measured from the navigation copy, while the icon is placed
// from x and y, so the body can sit in the player's cell at any range.
TEST_F(System_Map, StarsShowBelowFortyFiveHundredTimesTheDivisor)
{
    const Range_Case cases[] = {
        {NEAR, 449999, 0, 449999, true},
        {NEAR, 450000, 0, 450000, false},
        {NEAR, 0, -449999.5f, 449999, true},
        {FAR, 22499998, 8216, 22499999, true},   // floats cannot hold 22499999 itself
        {FAR, 22500000, 0, 22500000, false},
        {FAR, 0, 0, 0, true},
    };
    for (const Range_Case &c : cases)
        for (const Typed_Icon &star : STARS) {
            SCOPED_TRACE(::testing::Message() << "divisor " << c.divisor << ", distance " << c.distance
                                              << ", type " << star.type);
            ASSERT_EQ(Trunc(Distance(c.nav_x, c.nav_y, 0, 0)), c.distance);
            Reset_World();
            clear_to_color(Buffer, black);
            Place_Body(5, star.type, 0, 0);
            Player(0, 0, c.nav_x, c.nav_y);
            Draw_Celestial_Objects_Zoom(c.divisor);
            if (c.drawn)
                EXPECT_TRUE(Sprite_At(Buffer, *star.icon, 395, 295));
            else
                EXPECT_EQ(Anywhere(*star.icon), 0);
        }
}

TEST_F(System_Map, PlanetsAlwaysOnTheNearMapNeverOnTheFar)
{
    for (const Typed_Icon &planet : PLANETS) {
        SCOPED_TRACE(planet.type);
        // Near map: drawn however far the navigation copy says it is.
        Reset_World();
        clear_to_color(Buffer, black);
        Place_Body(9, planet.type, 150, -250);
        Player(0, 0, 1e9f, -1e9f);
        Draw_Celestial_Objects_Zoom(NEAR);
        EXPECT_TRUE(Sprite_At(Buffer, *planet.icon, 396, 293));

        // Far map: never, even at distance 0.
        clear_to_color(Buffer, black);
        Player(0, 0, 150, -250);
        Draw_Celestial_Objects_Zoom(FAR);
        EXPECT_EQ(Anywhere(*planet.icon), 0);
        EXPECT_EQ(Count_Colour(Buffer, black) + 144 * 370, 815 * 615);
    }
}

TEST_F(System_Map, EmptyAndUnknownTypesDrawNothing)
{
    for (int type : {0, 1, 99, 101, 200, 500, 8999, 13000, -100}) {
        for (int divisor : {NEAR, FAR, 1000}) {
            Reset_World();
            clear_to_color(Buffer, black);
            Place_Body(1, type, 0, 0);
            Draw_Celestial_Objects_Zoom(divisor);
            // Only the legend, if any, is left.
            const int legend = divisor == NEAR ? 144 * 34 : divisor == FAR ? 144 * 370 : 0;
            EXPECT_EQ(Count_Colour(Buffer, black), 815 * 615 - legend)
                << "type " << type << ", divisor " << divisor;
        }
    }
}

struct Cell_Case {
    float body_x, player_x;
    int left;
};

// Body and player are each scaled and truncated on their own: every
// coordinate strictly between -D and D falls into cell 0.
TEST_F(System_Map, EachCoordinateIsTruncatedBeforeTheSubtraction)
{
    const Cell_Case cases[] = {
        {150, -50, 396},    // 1 - 0, not trunc(2.0)
        {99.9f, 0, 395},    {-99.9f, 0, 395},   {-100, 0, 394},   {100, 0, 396},
        {0, 150, 394},      {0, -150, 396},     {250, 199, 396},  {-250, -199, 394},
        {1e6f, 999999, 396},   // 10000 - 9999, though they are 1 unit apart
    };
    for (const Cell_Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "body " << c.body_x << ", player " << c.player_x);
        Reset_World();
        clear_to_color(Buffer, black);
        Place_Body(1, YELLOW_STAR, c.body_x, 0);
        Player(c.player_x, 0, c.player_x, 0);
        Draw_Celestial_Objects_Zoom(NEAR);
        EXPECT_TRUE(Sprite_At(Buffer, Radar_YellowSun, c.left, 295));

        // The same along y.
        Reset_World();
        clear_to_color(Buffer, black);
        Place_Body(1, YELLOW_STAR, 0, c.body_x);
        Player(0, c.player_x, 0, c.player_x);
        Draw_Celestial_Objects_Zoom(NEAR);
        EXPECT_TRUE(Sprite_At(Buffer, Radar_YellowSun, 395, c.left - 100));
    }
}

TEST_F(System_Map, AnotherDivisorDrawsStarsOnlyAndNoLegend)
{
    Init_Game_Data();
    Draw_Celestial_Objects_Zoom(1000);
    EXPECT_TRUE(Sprite_At(Buffer, Radar_RedGiant, 795, 435));   // record 2 at (400, 140) thousands
    EXPECT_GT(Anywhere(Radar_YellowSun), 0);
    EXPECT_GT(Anywhere(Radar_BlackHole), 0);           // record 3 at (404, 287)
    for (BITMAP *const *planet : PLANET_ICONS)
        EXPECT_EQ(Anywhere(*planet), 0);
    EXPECT_EQ(Anywhere(Zoom_Status_Pic_1), 0);
    EXPECT_EQ(Anywhere(Zoom_Status_Pic_2), 0);
}

// The bounding box of the arrow's colour.
struct Box {
    int left, top, right, bottom, pixels;
};

Box Arrow_Box()
{
    const int colour = Sprite_Colour(Zoom_Ship_Icon);
    Box box = {Buffer->w, Buffer->h, -1, -1, 0};
    for (int y = 0; y < Buffer->h; y++)
        for (int x = 0; x < Buffer->w; x++)
            if (getpixel(Buffer, x, y) == colour) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                box.pixels++;
            }
    return box;
}

TEST_F(System_Map, ArrowAtTheCentreTurnedByTheHeading)
{
    Place_Body(1, YELLOW_STAR, 0, 0);
    Draw_Zoom_View(NEAR);
    // Heading 0: the arrow's own picture, corner at (397, 297), over the
    // icon of the body in the player's cell and after the legend.
    Box unturned = Arrow_Box();
    EXPECT_EQ(unturned.left, 397);
    EXPECT_EQ(unturned.top, 297);
    EXPECT_EQ(unturned.right, 411);
    EXPECT_EQ(unturned.bottom, 310);
    EXPECT_EQ(unturned.pixels, 15 * 14);
    EXPECT_EQ(getpixel(Buffer, 395, 295), Sprite_Colour(Radar_YellowSun));
    EXPECT_TRUE(Sprite_At(Buffer, Zoom_Status_Pic_1, 631, 20));

    // A quarter turn about the centre: 14 wide, about 15 tall (the library's
    // sampling may drop an edge row), same middle.
    clear_to_color(Buffer, black);
    Space_Vessel[PLAYER].heading = 64;
    Draw_Zoom_View(NEAR);
    Box turned = Arrow_Box();
    EXPECT_EQ(turned.right - turned.left + 1, 14);
    EXPECT_GE(turned.bottom - turned.top + 1, 14);
    EXPECT_LE(turned.bottom - turned.top + 1, 15);
    EXPECT_NEAR((turned.left + turned.right) / 2.0, 404, 1);
    EXPECT_NEAR((turned.top + turned.bottom) / 2.0, 304, 1);

    // Only whole units count, and a whole turn more or less is the same arrow.
    BITMAP *quarter = create_bitmap(Buffer->w, Buffer->h);
    blit(Buffer, quarter, 0, 0, 0, 0, Buffer->w, Buffer->h);
    for (float heading : {64.9f, 320.0f, -192.0f, 64.0f + 256 * 1000}) {
        clear_to_color(Buffer, black);
        Space_Vessel[PLAYER].heading = heading;
        Draw_Zoom_View(NEAR);
        EXPECT_EQ(Differing_Pixels(Buffer, quarter), 0) << "heading " << heading;
    }
    destroy_bitmap(quarter);
}

// The arrow is the library's rotated picture, pixel for pixel, at every heading.
TEST_F(System_Map, ArrowIsTheLibrarysRotatedPicture)
{
    Init_Game_Data();
    BITMAP *drawn = create_bitmap(Buffer->w, Buffer->h);
    for (int units = 0; units < 256; units += 7) {
        Space_Vessel[PLAYER].heading = units + 0.25f;
        clear_to_color(Buffer, black);
        Draw_Zoom_View(NEAR);
        blit(Buffer, drawn, 0, 0, 0, 0, Buffer->w, Buffer->h);

        clear_to_color(Buffer, black);
        Draw_Celestial_Objects_Zoom(NEAR);
        rotate_sprite(Buffer, Zoom_Ship_Icon, 397, 297, itofix(units));
        EXPECT_EQ(Differing_Pixels(Buffer, drawn), 0) << "heading " << units;
    }
    destroy_bitmap(drawn);
}

// Each map through a whole frame: no cockpit, only its own map over the
// wallpaper and stars, and the readout on its legend.
TEST_F(System_Map, EachMapFrameShowsItsOwnMapAndTheReadoutOnItsLegend)
{
    struct Map_Frame {
        int view_key;
        BITMAP *legend;
        BITMAP *icon;   // one icon whole where this map puts it
        int icon_left, icon_top;
        bool planets;
    };
    const Map_Frame maps[] = {
        {KEY_2, Zoom_Status_Pic_1, Radar_BlackHole, 494, 209, true},   // record 3
        {KEY_3, Zoom_Status_Pic_2, Radar_RedGiant, 475, 323, false},   // record 2
    };
    const int white = makecol(255, 255, 255);
    for (const Map_Frame &map : maps) {
        SCOPED_TRACE(map.view_key == KEY_2 ? "near map" : "far map");
        Reset_World();
        Init_Game_Data();
        key[map.view_key] = 1;
        Run_Frame_Pass();

        const int legend = Sprite_Colour(map.legend);
        EXPECT_EQ(getpixel(Buffer, 631, 20), legend);
        EXPECT_EQ(getpixel(Buffer, 774, 20 + map.legend->h - 1), legend);
        EXPECT_NE(getpixel(Buffer, 774, 20 + map.legend->h), legend);
        EXPECT_TRUE(Sprite_At(Buffer, map.icon, map.icon_left, map.icon_top));
        // Nothing of the other map: the near map's black hole and planets
        // are not in the far map.
        EXPECT_EQ(Count_Colour(Buffer, 494, 209, 512, 227, Sprite_Colour(Radar_BlackHole)) > 0, map.planets);
        EXPECT_EQ(Anywhere(Radar_Rocky_2) > 0, map.planets);   // record 9 at (360, 291) near
        EXPECT_EQ(Anywhere(Radar_Rocky_1) > 0, map.planets);   // record 8 at (406, 229) near
        EXPECT_GT(Arrow_Box().pixels, 0);
        EXPECT_EQ(Anywhere(GUI_OVERLAY_BMP), 0);
        // "0" at (647, 41) and at (715, 41), and no other white.
        EXPECT_TRUE(Text_At(Buffer, 647, 41, "0", white));
        EXPECT_TRUE(Text_At(Buffer, 715, 41, "0", white));
        EXPECT_EQ(Count_Colour(Buffer, white), 2 * Glyph_Pixels("0"));
    }
}

}  // namespace
