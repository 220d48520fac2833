// The cockpit instruments on memory bitmaps: the panel, the velocity gauge,
// the position readout and the radar window copy.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "artwork/assets.h"
#include "headless.h"
#include "instruments/cockpit_panel.h"
#include "instruments/position_readout.h"
#include "instruments/radar.h"
#include "instruments/scanner.h"
#include "instruments/system_map.h"
#include "instruments/velocity_gauge.h"
#include "program/frame_loop.h"
#include "world/numbers.h"
#include "world/records.h"
#include "world/seed.h"

namespace {

class Cockpit : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        set_trans_blender(255, 255, 255, 100);   // the loader's setting
        black = makecol(0, 0, 0);                // colours only once the depth is set
        white = makecol(255, 255, 255);
    }
    int black = 0;
    int white = 0;
};

// ---- Velocity gauge ----

struct Gauge_Case {
    float velocity;
    int forward_first, forward_last;   // rows shown; first > last: none
    int reverse_first, reverse_last;
};

constexpr int NONE_FIRST = 1;
constexpr int NONE_LAST = 0;

// The overlay's bar artwork stands in as one marker colour over the whole
// gauge and a column either side; every row is then either wholly black
// (covered) or wholly marker (shown) across columns 138-148. The rows are
// worked out by hand from the gauge's rule: forward, rows 486 to
// trunc(526 - 8 v) are covered, so the fraction of 526 - 8 v is what drops.
TEST_F(Cockpit, GaugeShowsTheRowsOfEachVelocity)
{
    const Gauge_Case cases[] = {
        {0.0f, NONE_FIRST, NONE_LAST, NONE_FIRST, NONE_LAST},
        {0.0625f, 526, 526, NONE_FIRST, NONE_LAST},   // 526 - 8 v = 525.5
        {0.125f, 526, 526, NONE_FIRST, NONE_LAST},
        {1.0f, 519, 526, NONE_FIRST, NONE_LAST},
        {1.0625f, 518, 526, NONE_FIRST, NONE_LAST},   // 517.5
        {4.99f, 487, 526, NONE_FIRST, NONE_LAST},     // 486.08
        {5.0f, 487, 526, NONE_FIRST, NONE_LAST},
        {5.125f, 486, 526, NONE_FIRST, NONE_LAST},
        {5000.0f, 486, 526, NONE_FIRST, NONE_LAST},
        {1e30f, 486, 526, NONE_FIRST, NONE_LAST},
        {-0.125f, NONE_FIRST, NONE_LAST, NONE_FIRST, NONE_LAST},
        {-0.25f, NONE_FIRST, NONE_LAST, 530, 530},
        {-1.0f, NONE_FIRST, NONE_LAST, 530, 535},
        {-4.875f, NONE_FIRST, NONE_LAST, 530, 558},
        {-5.0f, NONE_FIRST, NONE_LAST, 530, 559},
        {-5000.0f, NONE_FIRST, NONE_LAST, 530, 559},
        {-1e30f, NONE_FIRST, NONE_LAST, 530, 559},
    };
    const int marker = makecol(90, 90, 100);
    for (const Gauge_Case &c : cases) {
        SCOPED_TRACE(c.velocity);
        clear_to_color(Buffer, black);
        rectfill(Buffer, 137, 480, 149, 565, marker);
        Draw_Velocity_GUI_Scale(c.velocity);

        for (int row = 480; row <= 565; row++) {
            const bool in_forward = row >= 486 && row <= 526;
            const bool in_reverse = row >= 530 && row <= 559;
            const bool shown = (row >= c.forward_first && row <= c.forward_last) ||
                               (row >= c.reverse_first && row <= c.reverse_last) ||
                               !(in_forward || in_reverse);
            EXPECT_EQ(Count_Colour(Buffer, 138, row, 148, row, shown ? marker : black), 11)
                << "row " << row << (shown ? " should show" : " should be covered");
            EXPECT_EQ(getpixel(Buffer, 137, row), marker) << "row " << row;
            EXPECT_EQ(getpixel(Buffer, 149, row), marker) << "row " << row;
        }
        EXPECT_EQ(Count_Colour(Buffer, 138, 527, 148, 529, marker), 33) << "rows 527-529 covered";
    }
}

// ---- Main panel ----

TEST_F(Cockpit, MainPanelDrawnAtItsCornerForItsCodeOnly)
{
    const int panel = Sprite_Colour(GUI_MAIN_BMP);
    Draw_GUI(MAIN_PANEL);
    EXPECT_EQ(Count_Colour(Buffer, 153, 453, 529, 559, panel), 377 * 107);
    EXPECT_EQ(Count_Colour(Buffer, panel), 377 * 107) << "panel drawn elsewhere too";

    for (int code : {0, 1, 1110, 1112, -1111, INT_MAX, INT_MIN}) {
        clear_to_color(Buffer, black);
        Draw_GUI(code);
        EXPECT_EQ(Count_Colour(Buffer, black), 815 * 615) << "code " << code;
    }
}

// ---- Position readout ----

struct Readout_Case {
    float nav;
    const char *text;
};

// Each value is tried as x and as y; the y value is printed well clear of
// the x value so that the long ones cannot run into each other.
TEST_F(Cockpit, ReadoutPrintsWholeThousandsTowardZero)
{
    const Readout_Case cases[] = {
        {2999.9f, "2"},     {-1500.5f, "-1"},    {-999.99f, "0"},       {999.99f, "0"},
        {-1000.0f, "-1"},   {1000.0f, "1"},      {0.0f, "0"},           {-1999.0f, "-1"},
        {123456.0f, "123"}, {3e9f, "2147483"},   {-3e9f, "-2147483"},   {-1e30f, "-2147483"},
    };
    const Readout_Case other = {-45678.0f, "-45"};
    for (const Readout_Case &c : cases)
        for (bool as_x : {true, false}) {
            SCOPED_TRACE(std::string(as_x ? "x " : "y ") + c.text);
            const Readout_Case &x = as_x ? c : other;
            const Readout_Case &y = as_x ? other : c;
            clear_to_color(Buffer, black);
            Space_Vessel[PLAYER].nav_x = x.nav;
            Space_Vessel[PLAYER].nav_y = y.nav;
            Draw_Position_Readout(21, 439, 200);
            EXPECT_TRUE(Text_At(Buffer, 21, 439, x.text, white));
            EXPECT_TRUE(Text_At(Buffer, 200, 439, y.text, white));
            EXPECT_EQ(Count_Colour(Buffer, white), Glyph_Pixels(x.text) + Glyph_Pixels(y.text))
                << "white drawn beyond the two values";
        }
}

TEST_F(Cockpit, ReadoutAtTheCockpitPlaces)
{
    Space_Vessel[PLAYER].nav_x = -1500.5f;
    Space_Vessel[PLAYER].nav_y = 2999.9f;
    Draw_Position_Readout(21, 439, 76);
    EXPECT_TRUE(Text_At(Buffer, 21, 439, "-1", white));
    EXPECT_TRUE(Text_At(Buffer, 76, 439, "2", white));
    EXPECT_EQ(Count_Colour(Buffer, white), Glyph_Pixels("-1") + Glyph_Pixels("2"));
}

TEST_F(Cockpit, ReadoutReadsTheNavigationCopyAtTheGivenPlaces)
{
    Vessel_Record &player = Space_Vessel[PLAYER];
    player.x = 50000;   // the readout follows nav_x and nav_y, not x and y
    player.y = 60000;
    player.nav_x = 7000;
    player.nav_y = -4500;
    Draw_Position_Readout(647, 41, 715);
    EXPECT_TRUE(Text_At(Buffer, 647, 41, "7", white));
    EXPECT_TRUE(Text_At(Buffer, 715, 41, "-4", white));
    EXPECT_EQ(Count_Colour(Buffer, white), Glyph_Pixels("7") + Glyph_Pixels("-4"));
}

// ---- Radar window ----

// A channel of a translucent line over black: neither black nor the line.
::testing::AssertionResult Blended(int pixel, int line)
{
    for (int shift : {0, 8, 16}) {
        const int p = (pixel >> shift) & 0xFF;
        const int l = (line >> shift) & 0xFF;
        if (!(p > 0 && p < l))
            return ::testing::AssertionFailure() << std::hex << pixel << " is not line " << line << " blended over black";
    }
    return ::testing::AssertionSuccess();
}

class Radar : public Cockpit {
protected:
    void SetUp() override
    {
        Cockpit::SetUp();
        backdrop = makecol(70, 20, 20);
        red = makecol(255, 0, 0);
        green = makecol(0, 255, 0);
        blue = makecol(0, 0, 255);
        clear_to_color(Buffer, backdrop);   // shows what the copy leaves alone
        putpixel(RadarWindow, 0, 0, red);
        putpixel(RadarWindow, 105, 105, green);
        rectfill(RadarWindow, 106, 0, 114, 114, blue);   // never shown
        rectfill(RadarWindow, 0, 106, 114, 114, blue);
    }
    int backdrop = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
};

TEST_F(Radar, CopiesTheWindowCornerOpaquelyWithBothLines)
{
    const int across = Sprite_Colour(Radar_HorizLine);
    const int down = Sprite_Colour(Radar_VertLine);
    DrawRadar(0, 0);

    // The copy: columns 12-117, rows 454-559, black included, nothing more.
    EXPECT_EQ(getpixel(Buffer, 12, 454), red);
    EXPECT_EQ(getpixel(Buffer, 117, 559), green);
    EXPECT_EQ(getpixel(Buffer, 13, 455), black);
    EXPECT_EQ(Count_Colour(Buffer, blue), 0);
    EXPECT_EQ(Count_Colour(Buffer, backdrop), 815 * 615 - 106 * 106);

    // The line across: radar rows 52-53, the whole copied width.
    for (int x = 12; x <= 117; x++) {
        if (x >= 63)
            continue;   // the line down crosses it there
        EXPECT_TRUE(Blended(getpixel(Buffer, x, 506), across)) << x;
        EXPECT_TRUE(Blended(getpixel(Buffer, x, 507), across)) << x;
        EXPECT_EQ(getpixel(Buffer, x, 505), black) << x;
        EXPECT_EQ(getpixel(Buffer, x, 508), black) << x;
    }
    // The line down: from radar column 51 on, rows 0-103 (its clipped height).
    for (int y = 454; y <= 557; y++) {
        if (y == 506 || y == 507)
            continue;
        EXPECT_TRUE(Blended(getpixel(Buffer, 63, y), down)) << y;
        EXPECT_TRUE(Blended(getpixel(Buffer, 117, y), down)) << y;
        EXPECT_EQ(getpixel(Buffer, 62, y), black) << y;
    }
    EXPECT_EQ(getpixel(Buffer, 63, 558), black);
    // Translucent, and only over what the window held: the lines went into
    // the window itself, not into the back buffer.
    EXPECT_TRUE(Blended(getpixel(RadarWindow, 0, 52), across));
    EXPECT_TRUE(Blended(getpixel(RadarWindow, 51, 0), down));
}

TEST_F(Radar, OneOffsetMovesTheLinesAndTheCopy)
{
    const int across = Sprite_Colour(Radar_HorizLine);
    DrawRadar(100, 20);

    // The copy's corner moves to (112, 474).
    EXPECT_EQ(getpixel(Buffer, 112, 474), red);
    EXPECT_EQ(getpixel(Buffer, 217, 579), green);
    EXPECT_EQ(getpixel(Buffer, 111, 474), backdrop);
    EXPECT_EQ(getpixel(Buffer, 218, 579), backdrop);
    // The line across starts at radar (100, 72); the line down at column 151
    // lies wholly outside the window.
    EXPECT_TRUE(Blended(getpixel(Buffer, 212, 546), across));
    EXPECT_TRUE(Blended(getpixel(Buffer, 212, 547), across));
    EXPECT_EQ(getpixel(Buffer, 211, 546), black);
    EXPECT_EQ(getpixel(Buffer, 212, 545), black);
    EXPECT_EQ(getpixel(Buffer, 163, 474), black);
    EXPECT_EQ(Count_Colour(RadarWindow, 0, 0, 105, 105, black), 106 * 106 - 2 - 6 * 2);
}

TEST_F(Cockpit, FarMapCopiesABlackRadarSquareOntoTheLegend)
{
    Init_Game_Data();
    key[KEY_3] = 1;
    Run_Frame_Pass();

    const int legend = Sprite_Colour(Zoom_Status_Pic_2);
    EXPECT_EQ(Count_Colour(Buffer, 663, 58, 768, 163, black), 106 * 106);
    for (int y = 58; y <= 163; y++) {
        EXPECT_EQ(getpixel(Buffer, 662, y), legend) << y;
        EXPECT_EQ(getpixel(Buffer, 769, y), legend) << y;
    }
    for (int x = 663; x <= 768; x++) {
        EXPECT_EQ(getpixel(Buffer, x, 57), legend) << x;
        EXPECT_EQ(getpixel(Buffer, x, 164), legend) << x;
    }
    // Both lines fell outside the window, which kept the black of its clear.
    EXPECT_EQ(Count_Colour(RadarWindow, black), 115 * 115);
}

// ---- The cockpit in a flight-view frame ----

TEST_F(Cockpit, FlightFrameComposesTheCockpitOverTheOverlay)
{
    Init_Game_Data();
    Space_Vessel[PLAYER].velocity = 1;
    Run_Frame_Pass();

    const int overlay = Sprite_Colour(GUI_OVERLAY_BMP);
    // The solid stand-in overlay hides the main panel drawn before it.
    EXPECT_EQ(Count_Colour(Buffer, Sprite_Colour(GUI_MAIN_BMP)), 0);
    EXPECT_EQ(getpixel(Buffer, 5, 432), overlay);
    EXPECT_EQ(getpixel(Buffer, 794, 595), overlay);

    // Gauge at velocity 1 over the overlay's bars; rows 527-529 untouched.
    EXPECT_EQ(Count_Colour(Buffer, 138, 486, 148, 518, black), 11 * 33);
    EXPECT_EQ(Count_Colour(Buffer, 138, 519, 148, 529, overlay), 11 * 11);
    EXPECT_EQ(Count_Colour(Buffer, 138, 530, 148, 559, black), 11 * 30);

    // The radar copy is the window as the frame left it, pixel for pixel.
    int differing = 0;
    for (int y = 0; y < 106; y++)
        for (int x = 0; x < 106; x++)
            differing += getpixel(Buffer, 12 + x, 454 + y) != getpixel(RadarWindow, x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(Blended(getpixel(RadarWindow, 0, 53), Sprite_Colour(Radar_HorizLine)));

    // One frame at velocity 1 toward -x: the readout still shows 0 and 0.
    EXPECT_TRUE(Text_At(Buffer, 21, 439, "0", white));
    EXPECT_TRUE(Text_At(Buffer, 76, 439, "0", white));
}

// ---- A player far beyond the system ----

// Every instrument once for a player out where ints run out; the sanitizer
// build is what watches this for overflow.
TEST_F(Cockpit, FarFlungPlayerDrawsWithoutOverflow)
{
    Init_Game_Data();
    const int bracket = Sprite_Colour(Info_Bracket);
    for (float where : {3e9f, -3e9f, 1e30f, -1e30f}) {
        SCOPED_TRACE(where);
        Vessel_Record &player = Space_Vessel[PLAYER];
        player.x = player.y = player.nav_x = player.nav_y = where;
        player.velocity = where;
        player.heading = where;
        clear_to_color(Buffer, black);
        clear_to_color(RadarWindow, black);

        Draw_GUI(MAIN_PANEL);
        Draw_Position_Readout(21, 439, 300);
        DrawRadar(0, 0);
        Draw_Velocity_GUI_Scale(player.velocity);
        Draw_Celestial_Objects_Zoom(100);
        Draw_Zoom_View(5000);
        Onscreen_Scanner(Trunc(player.x), Trunc(player.y));

        EXPECT_TRUE(Text_At(Buffer, 21, 439, where > 0 ? "2147483" : "-2147483", white));
        // Every body is far off the map and the labels far off the screen.
        for (BITMAP *icon : {Radar_YellowSun, Radar_RedGiant, Radar_BlackHole, Radar_Blue_Star,
                             Radar_Gasoid_1, Radar_Gasoid_2, Radar_Rocky_1, Radar_Rocky_2})
            EXPECT_EQ(Count_Colour(Buffer, Sprite_Colour(icon)), 0);
        EXPECT_EQ(Count_Colour(Buffer, bracket), 0);
        EXPECT_GT(Count_Colour(Buffer, Sprite_Colour(Zoom_Ship_Icon)), 0);
    }
    // Extreme offsets and divisors are clipped, never wrapped around.
    DrawRadar(INT_MAX, INT_MIN);
    DrawRadar(INT_MIN, INT_MAX);
    Draw_Celestial_Objects_Zoom(INT_MAX);
    Draw_Celestial_Objects_Zoom(INT_MIN);
    Onscreen_Scanner(INT_MIN, INT_MAX);
    Onscreen_Scanner(INT_MAX, INT_MIN);
}

}  // namespace
