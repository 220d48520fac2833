// One pass of the frame at a time, with key[] set by the test: the controls,
// the speed clamp, the view choice and the debug text.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "artwork/assets.h"
#include "artwork/run_length_copies.h"
#include "drawing/unturned_sprite.h"
#include "headless.h"
#include "program/controls.h"
#include "program/frame_loop.h"
#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/records.h"
#include "world/seed.h"

namespace {

const int AMBER_RGB[3] = {255, 150, 20};

std::string Printed(const char *format, double value)
{
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

class Frame_Loop : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        Init_Game_Data();
        amber = makecol(AMBER_RGB[0], AMBER_RGB[1], AMBER_RGB[2]);
    }
    Vessel_Record &player() { return Space_Vessel[PLAYER]; }
    int amber = 0;
};

struct Key_Case {
    const char *what;
    std::vector<int> held;
    float velocity_before, velocity_after;
    int scanner_after;
    float zoom_after;
};

TEST_F(Frame_Loop, LaterKeysOverrideEarlierOnes)
{
    const Key_Case cases[] = {
        {"up alone", {KEY_UP}, 0, 0.125f, 0, 1},
        {"down alone", {KEY_DOWN}, 1, 0.875f, 0, 1},
        {"space after up", {KEY_UP, KEY_SPACE}, 3, 0, 0, 1},
        {"space after down", {KEY_DOWN, KEY_SPACE}, -3, 0, 0, 1},
        {"up and down cancel", {KEY_UP, KEY_DOWN}, 2.5f, 2.5f, 0, 1},
        {"s turns the scanner on", {KEY_S}, 0, 0, 1, 1},
        {"a after s keeps it off", {KEY_S, KEY_A}, 0, 0, 0, 1},
        {"near map", {KEY_2}, 0, 0, 0, 2},
        {"1 and 3: the highest wins", {KEY_1, KEY_3}, 0, 0, 0, 3},
        {"all three", {KEY_1, KEY_2, KEY_3}, 0, 0, 0, 3},
        {"1 and 2", {KEY_1, KEY_2}, 0, 0, 0, 2},
        {"clamp at the top", {KEY_UP}, 5000, 5000, 0, 1},
        {"clamp at the bottom", {KEY_DOWN}, -5000, -5000, 0, 1},
        {"clamp of a value past the top", {}, 6000, 5000, 0, 1},
        {"clamp of a value past the bottom", {}, -7000.5f, -5000, 0, 1},
    };
    for (const Key_Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_World();
        Init_Game_Data();
        player().velocity = c.velocity_before;
        for (int k : c.held)
            key[k] = 1;
        Run_Frame_Pass();
        EXPECT_EQ(player().velocity, c.velocity_after);
        EXPECT_EQ(SCANNER_STATE, c.scanner_after);
        EXPECT_EQ(Space_Zoom, c.zoom_after);
    }
}

TEST_F(Frame_Loop, HoldingUpReachesTopSpeedAndStays)
{
    key[KEY_UP] = 1;
    for (int i = 0; i < 40000; i++)
        Read_Controls();
    EXPECT_EQ(player().velocity, 5000);
    Read_Controls();
    EXPECT_EQ(player().velocity, 5000);
}

TEST_F(Frame_Loop, SteeringMovesBeforeTheFlightStepOfTheSameFrame)
{
    key[KEY_RIGHT] = 1;
    Run_Frame_Pass();
    EXPECT_EQ(comp_angle, 4);
    Run_Frame_Pass();
    EXPECT_EQ(comp_angle, 8);
    EXPECT_EQ(player().heading, 8);
    key[KEY_RIGHT] = 0;
    key[KEY_LEFT] = 1;
    Run_Frame_Pass();
    Run_Frame_Pass();
    Run_Frame_Pass();
    EXPECT_EQ(comp_angle, 256) << "-4 wraps to 256";
    EXPECT_EQ(player().heading, 0);
}

TEST_F(Frame_Loop, TheScannerStaysOnAfterSIsReleased)
{
    key[KEY_S] = 1;
    Run_Frame_Pass();
    key[KEY_S] = 0;
    Run_Frame_Pass();
    EXPECT_EQ(SCANNER_STATE, 1);
    key[KEY_A] = 1;
    Run_Frame_Pass();
    EXPECT_EQ(SCANNER_STATE, 0);
}

TEST_F(Frame_Loop, FirstFrameShowsTheFlightViewAndCountsFromZero)
{
    EXPECT_EQ(Space_Zoom, 0);
    Run_Frame_Pass();
    EXPECT_EQ(Space_Zoom, 1);
    EXPECT_TRUE(Text_At(Buffer, 10, 10, "Frames Drawn: 0", amber));
    EXPECT_EQ(frame, 1);
    Run_Frame_Pass();
    EXPECT_TRUE(Text_At(Buffer, 10, 10, "Frames Drawn: 1", amber));
}

// After a year of play: the frame showing INT_MAX is followed by INT_MIN,
// as a 32-bit count wraps, and the count goes on from there.
TEST_F(Frame_Loop, TheCountWrapsAfterIntMax)
{
    frame = INT_MAX;
    Run_Frame_Pass();
    EXPECT_TRUE(Text_At(Buffer, 10, 10, "Frames Drawn: 2147483647", amber));
    EXPECT_EQ(frame, INT_MIN);
    Run_Frame_Pass();
    EXPECT_TRUE(Text_At(Buffer, 10, 10, "Frames Drawn: -2147483648", amber));
    EXPECT_EQ(frame, INT_MIN + 1);
}

TEST_F(Frame_Loop, HoldingCKeepsTheCountAtZero)
{
    for (int i = 0; i < 5; i++)
        Run_Frame_Pass();
    key[KEY_C] = 1;
    for (int i = 0; i < 3; i++) {
        Run_Frame_Pass();
        EXPECT_TRUE(Text_At(Buffer, 10, 10, "Frames Drawn: 0", amber)) << i;
    }
    key[KEY_C] = 0;
    Run_Frame_Pass();
    EXPECT_TRUE(Text_At(Buffer, 10, 10, "Frames Drawn: 1", amber));
}

TEST_F(Frame_Loop, DebugTextShowsThisFramesVelocityAndPosition)
{
    key[KEY_UP] = 1;
    Run_Frame_Pass();
    EXPECT_TRUE(Text_At(Buffer, 10, 20, "Current Velocity: 0.125000", amber));
    // The first flight step already flies at heading 0, toward -x.
    EXPECT_TRUE(Text_At(Buffer, 10, 30, Printed("X Screen Position: %f", -0.125).c_str(), amber));
    EXPECT_TRUE(Text_At(Buffer, 10, 40, "Y Screen Position: 0.000000", amber));
}

TEST_F(Frame_Loop, DebugTextIsDrawnInEveryView)
{
    for (int view_key : {KEY_1, KEY_2, KEY_3}) {
        Reset_World();
        Init_Game_Data();
        key[view_key] = 1;
        Run_Frame_Pass();
        Run_Frame_Pass();
        SCOPED_TRACE(view_key);
        EXPECT_TRUE(Text_At(Buffer, 10, 10, "Frames Drawn: 1", amber));
        EXPECT_TRUE(Text_At(Buffer, 10, 20, "Current Velocity: 0.000000", amber));
        EXPECT_TRUE(Text_At(Buffer, 10, 30, "X Screen Position: 0.000000", amber));
        EXPECT_TRUE(Text_At(Buffer, 10, 40, "Y Screen Position: 0.000000", amber));
    }
}

TEST_F(Frame_Loop, TheShipKeepsFlyingInTheMaps)
{
    player().velocity = 10;
    key[KEY_3] = 1;
    Run_Frame_Pass();
    Run_Frame_Pass();
    EXPECT_EQ(player().x, -20);
    EXPECT_EQ(player().nav_x, -20);
}

TEST_F(Frame_Loop, OnlyTheFlightViewDrawsTheCockpit)
{
    // The overlay stand-in covers (5, 432) to (794, 595); the legend's corner
    // is at (631, 20).
    const int overlay = Sprite_Colour(GUI_OVERLAY_BMP);
    const int near_legend = Sprite_Colour(Zoom_Status_Pic_1);
    const int far_legend = Sprite_Colour(Zoom_Status_Pic_2);
    struct View {
        int view_key;
        bool cockpit;
        int legend;
    } views[] = {{KEY_1, true, -1}, {KEY_2, false, near_legend}, {KEY_3, false, far_legend}};
    for (const View &v : views) {
        Reset_World();
        Init_Game_Data();
        key[v.view_key] = 1;
        Run_Frame_Pass();
        SCOPED_TRACE(v.view_key);
        EXPECT_EQ(getpixel(Buffer, 790, 590) == overlay, v.cockpit);
        if (v.legend != -1) {
            EXPECT_EQ(getpixel(Buffer, 770, 25), v.legend);
        }
    }
}

// Space_Zoom is compared exactly with 1, 2 and 3: any other value draws no
// view at all, and stays as it is; the debug text is drawn in every frame
// whatever the view.
TEST_F(Frame_Loop, AZoomThatNamesNoViewDrawsNone)
{
    const int views_only[] = {Sprite_Colour(GUI_OVERLAY_BMP), Sprite_Colour(Zoom_Status_Pic_1),
                              Sprite_Colour(Zoom_Status_Pic_2), Sprite_Colour(Zoom_Ship_Icon),
                              Sprite_Colour(Sprite_Yellow_Star), Sprite_Colour(Radar_Galaxy)};
    for (float zoom : {1.5f, 0.5f, 2.0001f, 4.0f, -1.0f, NAN}) {
        SCOPED_TRACE(zoom);
        Reset_World();
        Init_Game_Data();
        Space_Zoom = zoom;
        Run_Frame_Pass();
        for (int colour : views_only)
            EXPECT_EQ(Count_Colour(Buffer, colour) + Count_Colour(RadarWindow, colour), 0);
        EXPECT_TRUE(Text_At(Buffer, 10, 10, "Frames Drawn: 0", amber));
        EXPECT_TRUE(std::isnan(zoom) ? std::isnan(Space_Zoom) : Space_Zoom == zoom);
    }
}

TEST_F(Frame_Loop, EscapeBeforeTheFirstPassDrawsNothing)
{
    const int marker = makecol(1, 2, 3);
    clear_to_color(Buffer, marker);
    key[KEY_ESC] = 1;
    Run_Frame_Loop();   // would need a screen if it drew a frame
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(Space_Zoom, 0);
    EXPECT_EQ(Count_Colour(Buffer, marker), 815 * 615);
}

// ---- What the frame puts where ----

// The wallpaper goes down first with its corner left of the screen, at
// (-10, 200): a stand-in wide enough to reach onto the screen shows there.
TEST_F(Frame_Loop, WallpaperHasItsCornerAtMinusTenTwoHundred)
{
    const int wallpaper = Sprite_Colour(WallPaper);
    destroy_bitmap(WallPaper);
    WallPaper = Solid_Bitmap(40, 30, wallpaper);
    ASSERT_TRUE(Make_Unturned_Copies());
    Park_Stars();
    Run_Frame_Pass();
    EXPECT_TRUE(Sprite_At(Buffer, WallPaper, -10, 200));
}

// The star field is drawn before the flight step, from where the ship was:
// in the first pass a star stands on its own place, the next sees the step.
TEST_F(Frame_Loop, StarsAreDrawnFromLastFramesPosition)
{
    Park_Stars();
    Place_Star(1, 100, 100, 1);
    comp_angle = 128;           // toward +x
    player().velocity = 100;    // a hundredth of it: one pixel a frame
    const int star = makecol(180 + 35, 180, 180);   // full brightness over its red tint

    Run_Frame_Pass();
    EXPECT_EQ(getpixel(Buffer, 100, 100), star) << "the first pass draws the star before the ship moves";
    Run_Frame_Pass();
    // One step of the heading's vector and a hundredth of the 100 units flown.
    EXPECT_EQ(getpixel(Buffer, 98, 100), star);
    EXPECT_EQ(Count_Colour(Buffer, star), 1);
}

// The debug lines have a see-through background: a star under every few
// pixels of each line's box that no glyph inks still shows afterwards.
TEST_F(Frame_Loop, DebugTextLeavesWhatLiesBetweenItsStrokes)
{
    const char *const lines[] = {"Frames Drawn: 0", "Current Velocity: 0.000000", "X Screen Position: 0.000000",
                                 "Y Screen Position: 0.000000"};
    struct Spot {
        int x, y;
    };
    std::vector<Spot> spots;
    const int ink = makecol(255, 255, 255);
    for (int line = 0; line < 4; line++) {
        BITMAP *glyphs = Solid_Bitmap(text_length(font, lines[line]), text_height(font), makecol(0, 0, 0));
        textout_ex(glyphs, font, lines[line], 0, 0, ink, -1);
        for (int y = 0; y < glyphs->h; y++)
            for (int x = 0; x < glyphs->w; x++)
                if (getpixel(glyphs, x, y) != ink && (x + y) % 6 == 0)
                    spots.push_back({10 + x, 10 + 10 * line + y});
        destroy_bitmap(glyphs);
    }
    ASSERT_GT(spots.size(), 400u);
    ASSERT_LE(spots.size(), 999u) << "one star each";
    Park_Stars();
    for (size_t i = 0; i < spots.size(); i++)
        Place_Star(static_cast<int>(i) + 1, static_cast<float>(spots[i].x), static_cast<float>(spots[i].y), 1);

    Run_Frame_Pass();
    const int star = makecol(35, 0, 0);
    int hidden = 0;
    for (const Spot &spot : spots)
        hidden += getpixel(Buffer, spot.x, spot.y) != star;
    EXPECT_EQ(hidden, 0) << "stars under the debug text were covered";
    for (int line = 0; line < 4; line++)
        EXPECT_TRUE(Text_At(Buffer, 10, 10 + 10 * line, lines[line], amber));
}

// The longest lines the game prints, a coordinate of nine figures and a
// sign with six decimals, come out whole.
TEST_F(Frame_Loop, LongestDebugLinesArePrintedWhole)
{
    Place_Player(-100000000.0f, 100000000.0f);
    Run_Frame_Pass();
    EXPECT_TRUE(Text_At(Buffer, 10, 30, "X Screen Position: -100000000.000000", amber));
    EXPECT_TRUE(Text_At(Buffer, 10, 40, "Y Screen Position: 100000000.000000", amber));
}

}  // namespace
